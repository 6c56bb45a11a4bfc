/*
 * Records the canvas scaler's match value, then replaces it on notched or tall screens.
 */
#include "ui/SupportNotchScreenCanvasScaler.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UIManager.h"

bool SupportNotchScreenCanvasScaler::IsTallScreen(int width, int height) {
    // 1080 by 2160 gives exactly 2.0 and counts as tall; 1080 by 1920 gives 1.78 and does not. The
    // width test comes first to avoid dividing by zero.
    return width > 0 && double(height) / double(width) >= 2.0;
}

void SupportNotchScreenCanvasScaler::Start() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (scaler) orgMathWidthOrHeight = scaler->matchWidthOrHeight();
    if (UIManager::IsNotchScreen()) {
        isNotchScreen = true;
        isPortraitView = true;
        SetValue();
        return;
    }
    if (IsTallScreen(engine::Screen::width(), engine::Screen::height())) SetValue();
}

void SupportNotchScreenCanvasScaler::SetValue() {
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(matchWidthOrHeight);
}
