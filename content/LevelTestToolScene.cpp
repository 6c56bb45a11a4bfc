/*
 * Builds the level-test scene from code when the registry opens it. The root carries the two tool
 * components and the settings canvas, while the running-test label gets a canvas of its own beside
 * the root. Input and presses go to SceneLevelTestToolStart, which in turn is given the fields and
 * texts it works with, so this code holds no test state.
 */
#include "content/LevelTestToolScene.h"

#include <string>

#include "content/FrameObjects.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "editor/SceneLevelTestTool.h"
#include "editor/SceneLevelTestToolStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
using namespace engine;

namespace {
// Over the play scene's panel and popups, under the loading overlay and the curtain.
constexpr int kDoingLabelOrder = 750;
const Color kInk = Color::white();

// A titled input whose changes go to the tool's handler.
InputField* SettingField(const std::string& name, Transform* panel, const std::string& title, float y,
                         InputField::ContentType type, Ref<SceneLevelTestToolStart> tool,
                         void (SceneLevelTestToolStart::*changed)(const std::string&)) {
    RectTransform* titleBox = Box(name + "Title", panel, {0.5f, 1}, {-130, y}, {240, 56});
    Text* titleText = Label(titleBox, title, 30, kInk);
    titleText->SetAlignment(TextAnchor::MiddleRight);
    Image* back = ImageAt(name, panel, "panel_dark", {0.5f, 1}, {110, y}, {200, 56});
    Text* text = Label(back->transform(), "", 30, kInk);
    auto* field = back->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetContentType(type);
    // Eight characters hold at most 99999999, which still fits a 32-bit int.
    field->SetCharacterLimit(8);
    // One closure serves the three settings, since the handler comes in as a member pointer. It
    // keeps a Ref and tests it on every change, so a change that arrives after the tool is gone is
    // dropped.
    field->onValueChanged.Subscribe([tool, changed](const std::string& value) {
        if (SceneLevelTestToolStart* owner = tool.get()) (owner->*changed)(value);
    });
    return field;
}

void BuildLevelTestTool() {
    BuildFrameObjects();
    auto* root = GameObject::Create("LevelTestTool");
    auto* scene = root->AddComponent<SceneLevelTestToolStart>();
    root->AddComponent<SceneLevelTestTool>();
    // The canvas hangs under the root, so it is hidden and shown together with it.
    RectTransform* canvas = OverlayCanvas("LevelTestToolCanvas", 0, root->transform());
    RectTransform* back = UiObject("BG", canvas);
    Stretch(back);
    auto* backImage = back->gameObject()->AddComponent<Image>();
    backImage->SetSprite(ContentArt::Get("board_back"));
    backImage->SetRaycastTarget(false);

    Label(Box("Title", canvas, {0.5f, 1}, {0, -70}, {640, 70}), "Level test", 48, kInk);
    Ref<SceneLevelTestToolStart> tool = scene;
    using Type = InputField::ContentType;
    scene->InputStartLevel = SettingField("InputStartLevel", canvas, "Start level", -170, Type::IntegerNumber, tool,
                                          &SceneLevelTestToolStart::OnValueChangedInputStartLevel);
    scene->InputEndLevel = SettingField("InputEndLevel", canvas, "End level", -240, Type::IntegerNumber, tool,
                                        &SceneLevelTestToolStart::OnValueChangedInputEndLevel);
    // Standard and not IntegerNumber, so that a fraction such as 1.5 can be typed.
    scene->InputTimeScale = SettingField("InputTimeScale", canvas, "Time scale", -310, Type::Standard, tool,
                                         &SceneLevelTestToolStart::OnValueChangedInputTimeScale);
    ButtonAt("ButtonTestStart", canvas, "button_blue", "Start", {0.5f, 1}, {0, -400}, {240, 72}, [tool] {
        if (tool) tool->OnPressTestStart();
    });

    // The lines of the test, the summary last.
    Image* lines = ImageAt("TestLines", canvas, "panel_dark", {0.5f, 1}, {0, -840}, {660, 760});
    // The panel only shows text, so it does not catch presses.
    lines->SetRaycastTarget(false);
    RectTransform* linesBox = UiObject("Text", lines->transform());
    Stretch(linesBox, 16);
    Text* linesText = Label(linesBox, "", 24, kInk);
    linesText->SetAlignment(TextAnchor::UpperLeft);
    scene->TextTestLines = linesText;

    // Outside the root, so that it stays while the plays park the tool.
    RectTransform* doing = OverlayCanvas("DoingLevelTestText", kDoingLabelOrder);
    // At the foot of the screen, clear of the play's panel, board, boosters and settings button.
    Image* doingBack = ImageAt("Back", doing, "panel_dark", {0.5f, 0}, {60, 56}, {480, 56});
    doingBack->SetRaycastTarget(false);
    scene->TextDoingLevelTest = Label(doingBack->transform(), "", 28, kInk);
    // The canvas object is handed over, not the text: the back and the text are its children, so
    // switching this one object switches the whole label.
    scene->ObjDoingLevelTestText = doing->gameObject();
}
}  // namespace

void RegisterLevelTestToolScene() {
    // The builder needs nothing from the Scene it is passed; the objects are made when the
    // registry runs it, not at registration.
    SceneRegistry::Register("LevelTestTool", [](Scene&) { BuildLevelTestTool(); });
}

}  // namespace content
