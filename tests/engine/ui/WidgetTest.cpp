/*
 * Drives toggles, a slider, an input field, a dropdown and a button with simulated pointer and
 * keyboard input, and checks their state, their callbacks and what they display. Each test builds
 * its widget by hand from images and rects on a fresh canvas, and a test that records events
 * subscribes before its first click. Scripted text and keys are queued, so frames have to be
 * stepped before their effect is checked. Positions are canvas units with y growing upwards, and
 * most expected values follow from where a click falls inside a rect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// The canvas belongs to one test: gtest builds a new fixture object for each TEST_F, so no widget
// carries over to the next.
class WidgetTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndReportsChanges) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 80 wide and start at x 0, 100 and 200, so a click at (140, 40) lands in
        // the second one, which spans 100 to 180.
        Image* box = MakeImage("Toggle" + std::to_string(i), canvas->transform(), 100.0f * i, 0, 80, 80);
        auto* t = box->gameObject()->AddComponent<Toggle>();
        // The starting state is set silently and before the subscription below, so the list of
        // changes holds only what the clicks cause.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step();
    Click({140, 40});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The order counts: the toggle that gives way reports off before the clicked one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));

    changes.clear();
    Click({140, 40});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(changes.empty());

    group->SetAllowSwitchOff(true);
    // The same click that was just ignored now turns the toggle off, and the group is left with
    // none on.
    Click({140, 40});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"1-"}));
}

TEST_F(WidgetTest, SliderFollowsThePressAlongItsDirection) {
    Image* background = MakeImage("Slider", canvas->transform(), 100, 100, 200, 40);
    auto* slider = background->gameObject()->AddComponent<Slider>();
    RectTransform* area = MakeRect("Fill Area", background->transform(), 0, 0, 200, 40);
    RectTransform* fill = MakeRect("Fill", area, 0, 0, 0, 0);
    // With no size of its own the fill gets its width from the slider alone, so its share of the
    // 200 wide area shows the value.
    fill->SetSizeDelta(Vector2::zero());
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });

    // The slider spans x 100 to 300: a press at 150 is 50 / 200 = 0.25 of the way, which is 2.5 on
    // the range 0 to 10.
    Click({150, 120});
    EXPECT_NEAR(slider->value(), 2.5f, 0.01f);
    EXPECT_NEAR(fill->rect().width, 50, 0.5f) << "the fill reaches the value";
    slider->SetWholeNumbers(true);
    // The drag ends at 162 / 200 = 0.81, which is 8.1 and rounds to 8.
    Drag({150, 120}, {262, 120});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Measured from the right edge, x 150 is 150 / 200 = 0.75, or 7.5, and whole numbers make that
    // 8.
    Click({150, 120});
    EXPECT_NEAR(slider->value(), 8, 0.01f) << "75% from the right";
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 2.5f);
    // A value set from code is held to the range as well, so 99 ends at the maximum of 10.
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(WidgetTest, InputFieldTakesTypingWhileFocused) {
    Image* box = MakeImage("Input", canvas->transform(), 100, 100, 300, 60);
    auto* field = box->gameObject()->AddComponent<InputField>();
    auto* label = MakeRect("Text", box->transform(), 0, 0, 300, 60)->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetCharacterLimit(6);
    std::vector<std::string> ended;
    field->onEndEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });

    // Text typed without focus is dropped, not saved up: it does not turn up in the field after
    // the click below either.
    ScriptedInput::Text("ignored");
    Step(2);
    EXPECT_EQ(field->text(), "") << "not focused yet";

    Click({200, 130});
    EXPECT_TRUE(field->isFocused());
    // Seven characters meet a limit of six, so the last one is lost. In UTF-8 the two letters in
    // the middle take two bytes each, and a limit counted in bytes would already stop after the
    // fourth letter.
    ScriptedInput::Text("Grüße!!");
    Step(2);
    EXPECT_EQ(field->text(), "Grüße!") << "six characters, not bytes";
    ScriptedInput::KeyPress(KeyCode::Backspace);
    StepUntilInputDone();
    EXPECT_EQ(field->text(), "Grüße");
    ScriptedInput::KeyPress(KeyCode::Return);
    StepUntilInputDone();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Grüße"}));
    EXPECT_EQ(label->text(), "Grüße");

    // Integer entry keeps digits and a leading minus; a click elsewhere ends the edit.
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetText("");
    // Return took the focus away, so the field has to be clicked again before it accepts typing.
    Click({200, 130});
    // The letter goes, and so does the second minus because it is not in front, which leaves -123.
    ScriptedInput::Text("-1a2-3");
    Step(2);
    EXPECT_EQ(field->text(), "-123");
    Click({500, 900});
    EXPECT_EQ(ended, (std::vector<std::string>{"Grüße", "-123"}));
}

TEST_F(WidgetTest, DropdownOpensAListAndTakesTheChoice) {
    Image* box = MakeImage("Dropdown", canvas->transform(), 100, 600, 300, 50);
    auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect("Label", box->transform(), 0, 0, 300, 50)->gameObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    dropdown->SetItemHeight(40);
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    // No option has the index -1, so it shows that no change has been reported yet.
    int changed = -1;
    dropdown->onValueChanged.Subscribe([&](int v) { changed = v; });
    EXPECT_EQ(caption->text(), "Easy");

    Click({250, 625});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The box's lower edge is at y 600 and items are 40 high, so the third spans 520 down to 480
    // and the click at 500 hits its middle.
    Click({250, 600 - 40 * 2 - 20});  // the third item, hanging below the box
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(caption->text(), "Hard");
    // One frame passes before the list object is looked up, so that its removal has taken effect.
    Step();
    EXPECT_EQ(GameObject::Find("Dropdown List"), nullptr);

    Click({250, 625});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({500, 100});  // outside: closes without a choice
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 2);
}

TEST_F(WidgetTest, ButtonTintFollowsPressAndInteractable) {
    Image* face = MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
    auto* button = face->gameObject()->AddComponent<Button>();
    // The pointer is moved over the button and rests there before it goes down, so the press
    // starts from a hover.
    ScriptedInput::PointerMove({50, 50});
    ScriptedInput::Wait(1);
    ScriptedInput::PointerDown({50, 50});
    StepUntilInputDone(10);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_NEAR(face->canvasRendererColor().r, button->colors().pressedColor.r, 0.01f);
    ScriptedInput::PointerUp({50, 50});
    StepUntilInputDone(10);
    button->SetInteractable(false);
    // The frames in between let a gradual tint reach its end before the alpha is compared.
    Step(10);
    EXPECT_NEAR(face->canvasRendererColor().a, button->colors().disabledColor.a, 0.01f);
}
