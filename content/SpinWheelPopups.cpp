#include "content/SpinWheelPopups.h"

#include <cmath>
#include <string>

#include "content/FrameObjects.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/PopupDailySpinReward.h"
#include "ui/SpinWheel.h"

namespace content {
using namespace engine;

namespace {
const Color kBrown(0.36f, 0.2f, 0.12f, 1);

// The wheel with its slot labels (and icons when given), slot i at i * 45 degrees clockwise from
// the top, and the pointer over the top.
template <typename P>
void BuildWheel(RectTransform* window, P* popup, float y, std::array<Ref<Text>, SpinWheel::MaxItem>& labels,
                std::array<Ref<Image>, SpinWheel::MaxItem>* icons) {
    RectTransform* wheel = Box("Roulette", window, {0.5f, 0.5f}, {0, y}, {500, 500});
    wheel->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("spin_wheel"));
    popup->rouletteBody = wheel->gameObject();
    for (int i = 0; i < SpinWheel::MaxItem; ++i) {
        const float a = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        RectTransform* slot = Box("Slot" + std::to_string(i), wheel, {0.5f, 0.5f},
                                  {std::sin(a) * 160.0f, std::cos(a) * 160.0f}, {130, 130});
        slot->SetLocalRotationZ(-static_cast<float>(i) * 45.0f);
        if (icons) (*icons)[i] = ImageAt("Icon", slot, "icon_coin", {0.5f, 0.5f}, {0, 22}, {70, 70});
        RectTransform* caption = Box("Text", slot, {0.5f, 0.5f}, {0, icons ? -34.0f : 0.0f}, {130, 44});
        Text* label = Label(caption, "", 28, Color::white());
        label->SetFontStyle(FontStyle::Bold);
        label->SetSupportRichText(false);
        labels[i] = label;
    }
    RectTransform* pointer = Box("SelectBar", window, {0.5f, 0.5f}, {0, y + 262}, {80, 110});
    pointer->SetPivot({0.5f, 0.78f});
    pointer->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("spin_pointer"));
    popup->selectBar = pointer->gameObject();
}

template <typename P>
GameObject* AddClose(RectTransform* window, P* popup) {
    RectTransform* close = Box("ButtonClose", window, {1, 1}, {-30, -30}, {72, 72});
    close->gameObject()->AddComponent<Image>()->SetSprite(ContentArt::Get("icon_close"));
    Ref<P> self(popup);
    close->gameObject()->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnEventClose();
    });
    popup->objCloseButton = close->gameObject();
    return close->gameObject();
}

GameObject* BuildDailySpin(Transform* parent) {
    RectTransform* root = UiObject("PopupDailySpinReward", parent);
    Stretch(root);
    auto* popup = root->gameObject()->AddComponent<PopupDailySpinReward>();
    RectTransform* window = Box("Window", root, {0.5f, 0.5f}, {0, 0}, {520, 960});
    RectTransform* back = UiObject("BG", window);
    Stretch(back);
    SlicedImage(back->gameObject(), "panel");
    popup->BGRectTransform = back;
    KeyLabel(Box("Title", window, {0.5f, 1}, {0, -70}, {500, 70}), "POPUP_DAILY_SPIN_TITLE", "Daily Spin", 50, kBrown)
        ->SetFontStyle(FontStyle::Bold);
    BuildWheel(window, popup, 60, popup->TextRewardItemValues, &popup->ImageRewardItems);
    Ref<PopupDailySpinReward> self(popup);
    GameObject* free = ButtonAt("ButtonSpinFree", window, "button_green", "", {0.5f, 0}, {0, 100}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(free->transform(), "POPUP_DAILY_SPIN_FREE", "Free spin!", 42, Color::white())
        ->SetFontStyle(FontStyle::Bold);
    GameObject* paid = ButtonAt("ButtonSpinCoin", window, "button_blue", "", {0.5f, 0}, {0, 100}, {320, 110}, [self] {
        if (self) self->OnPressSpin();
    });
    KeyLabel(Box("Text", paid->transform(), {0.5f, 0.5f}, {-50, 0}, {160, 80}), "POPUP_DAILY_SPIN_AGAIN", "Spin", 40,
             Color::white())
        ->SetFontStyle(FontStyle::Bold);
    ImageAt("Coin", paid->transform(), "icon_coin", {0.5f, 0.5f}, {50, 0}, {56, 56});
    Text* price = Label(Box("Price", paid->transform(), {0.5f, 0.5f}, {110, 0}, {80, 60}), "x 5", 32, Color::white());
    popup->TextRetryCoinCount = price;
    popup->ObjsSpinButton = {free, paid};
    AddClose(window, popup);
    return root->gameObject();
}
}  // namespace

void RegisterSpinWheelPopups() {
    SoundManager::AddClips({SpinWheel::kLoopClip, SpinWheel::kEndClip});
    const std::pair<PopupType, GameObject* (*)(Transform*)> popups[] = {
        {PopupType::PopupEventDailySpinReward, BuildDailySpin},
    };
    for (const auto& [type, build] : popups) {
        const std::string name = EnumName(type);
        TemplateRegistry::Register(name, build);
        RegisterPopupTemplate(type, name);
    }
}

}  // namespace content
