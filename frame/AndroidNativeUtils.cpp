/*
 * Shows a short notice on its own overlay canvas and passes text to the clipboard. One shared
 * reference remembers the current toast so that the next can replace it.
 */
#include "frame/AndroidNativeUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Clipboard.h"
#include "engine/ui/RectTransform.h"
#include "frame/ScreenOverlay.h"

namespace {
// Over the popups and the loading overlay.
constexpr int kToastOrder = 30000;

engine::Ref<engine::GameObject>& ShownToast() {
    static engine::Ref<engine::GameObject> toast;
    return toast;
}
}  // namespace

void AndroidNativeUtils::ShowToast(const std::string& message) {
    // Removes a toast still showing, so two never overlap for long.
    if (engine::GameObject* old = ShownToast().get()) engine::Object::Destroy(old);
    engine::RectTransform* root = ScreenOverlay::Canvas("Toast", kToastOrder);
    engine::RectTransform* strip =
        ScreenOverlay::Panel("Notice", root, {0.1f, 0.12f}, {0.9f, 0.12f}, engine::Color(0.1f, 0.1f, 0.1f, 0.85f));
    strip->SetSizeDelta({0, 90});
    ScreenOverlay::Label(strip, message, 30, engine::Color::white());
    // Destroying the root's object after the delay takes the strip and label with it.
    engine::Object::Destroy(root->gameObject(), TOAST_SECONDS);
    ShownToast() = root->gameObject();
}

void AndroidNativeUtils::SetTextToClipboard(const std::string& text) {
    engine::Clipboard::SetText(text);
}
