/*
 * Parks one info part at x -400 and slides it back to its laid-out place, alongside the parts the
 * base layout slides. The base ShowUITween calls the virtual InitUITween, so the place is recorded
 * and the part parked before the slide here begins.
 */
#include "play/InGameUIOrientationLandscape.h"

#include "engine/render/Camera.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "play/GameMain.h"

using engine::Vector3;

void InGameUIOrientationLandscape::Start() {
    InGameUIOrientationVariable::Start();
    orientationType = OrientationType::Landscape;
}

void InGameUIOrientationLandscape::InitUITween() {
    InGameUIOrientationVariable::InitUITween();
    if (engine::RectTransform* part = TweenValueMainInfo.get()) {
        tweenValueMainInfoStartX = part->anchoredPosition().x;
        part->SetAnchoredPosition({-400, part->anchoredPosition().y});
    }
}

void InGameUIOrientationLandscape::ShowUITween() {
    // Tested before the base call, which sets the flag; tested after it, the slide below would
    // never run.
    if (isShowUITween) return;
    InGameUIOrientationVariable::ShowUITween();
    if (engine::RectTransform* part = TweenValueMainInfo.get())
        engine::UiTweens::DOAnchorPosX(part, tweenValueMainInfoStartX, 0.6f, true)
            ->SetEase(engine::Ease::OutBack)
            ->SetDelay(0.8f);
}

Vector3 InGameUIOrientationLandscape::GetBoardPosition() const {
    const GameMain* game = GameMain::main.get();
    engine::Camera* hud = game ? game->UIGameCamera.get() : nullptr;
    engine::Camera* main = engine::Camera::main();
    if (!hud || !main || !AnchorBoardPosition) return Vector3::zero();
    return main->ViewportToWorldPoint(hud->WorldToViewportPoint(AnchorBoardPosition->position()));
}
