/*
 * Registers a small demo of scene changes that runs on the app frame. Its first scene builds the
 * frame objects, waits a second and loads the title; from there two buttons lead back and forth
 * between title and lobby. Both of those come from one builder, which differs only in its heading,
 * background and target scene. Scene changes and popups go through the shared manager instances.
 */
#include "content/SwitcherDemoScene.h"

#include <string>

#include "content/FrameObjects.h"
#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SceneClass.h"
#include "frame/SceneControlManager.h"
#include "ui/PopupManager.h"

namespace content {
namespace {
using namespace engine;

class DemoFirstRoot : public SceneClass {
public:
    // Tells the manager which scene is current before asking for a change, as this scene was not
    // necessarily entered through it. The change follows one second later.
    void Start() override {
        SceneControlManager::Instance()->CurrentSceneType = SceneType::FirstLoad;
        Invoke(
            [] {
                SceneControlManager::Instance()->LoadScene(SceneType::Title, SceneChangeEffect::Color,
                                                           Color(0, 0, 0, 0));
            },
            1.0f);
    }
};

class DemoRoot : public SceneClass {};

// This function hides the engine's class of the same name inside this namespace, so the component
// has to be written engine::Button.
void Button(Transform* parent, const std::string& text, Vector2 at, const std::string& sprite,
            std::function<void()> onClick) {
    RectTransform* rt = UiObject(text, parent);
    Place(rt, {0.5f, 0.5f}, at, {420, 110});
    SlicedImage(rt->gameObject(), sprite);
    Label(rt, text, 40, Color::white());
    rt->gameObject()->AddComponent<engine::Button>()->onClick.Subscribe(std::move(onClick));
}

void BuildDemoScene(const std::string& title, Color background, SceneType other) {
    auto* root = GameObject::Create(title + "Root");
    root->AddComponent<DemoRoot>();
    auto* cameraObject = GameObject::Create("Camera", root->transform());
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(480);
    camera->SetBackgroundColor(background);
    RectTransform* canvas = OverlayCanvas("Canvas", 0, root->transform());
    RectTransform* heading = UiObject("Heading", canvas);
    Place(heading, {0.5f, 1}, {0, -160}, {640, 120});
    Label(heading, title, 72, Color::white());
    Button(canvas, std::string("To ") + EnumName(other), {0, 60}, "button_green", [other] {
        SceneControlManager* switcher = SceneControlManager::Instance();
        // A press during a running change is ignored, so a double press does not start a second
        // load.
        if (!switcher->IsLoadingScene) switcher->LoadScene(other, SceneChangeEffect::Color, Color(0, 0, 0, 0));
    });
    Button(canvas, "Open a popup", {0, -90}, "button_blue", [] {
        PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonInfo, "Hello",
                                                  "Popups stack over the scene and close by their buttons.");
    });
}

}  // namespace

void RegisterSwitcherDemo() {
    SceneRegistry::Register("SwitcherDemo", [](Scene&) {
        BuildFrameObjects();
        GameObject::Create("FirstRoot")->AddComponent<DemoFirstRoot>();
    });
    // The test makes the order of registration matter: scenes the game registered earlier stay,
    // and the demo then moves between those instead of its own.
    if (!SceneRegistry::IsRegistered("Title"))
        SceneRegistry::Register(
            "Title", [](Scene&) { BuildDemoScene("Title", Color(0.35f, 0.18f, 0.45f, 1), SceneType::Lobby); });
    if (!SceneRegistry::IsRegistered("Lobby"))
        SceneRegistry::Register(
            "Lobby", [](Scene&) { BuildDemoScene("Lobby", Color(0.15f, 0.38f, 0.3f, 1), SceneType::Title); });
}

}  // namespace content
