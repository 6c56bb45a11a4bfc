/*
 * Records where four parts of the panel stand, parks them away from there and slides them back
 * while the whole panel shrinks to its own scale. The base ShowUITween reaches InitUITween here
 * through virtual dispatch, so the recorded places are ready when the slides start. The board's
 * centre is worked out from two anchors.
 */
#include "play/InGameUIOrientationPortrait.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "play/GameMain.h"

using engine::Vector3;

void InGameUIOrientationPortrait::Start() {
    InGameUIOrientationVariable::Start();
    orientationType = OrientationType::Portrait;
}

void InGameUIOrientationPortrait::InitUITween() {
    InGameUIOrientationVariable::InitUITween();
    // Stores the coordinate the part slides along and changes only that one. A second run would
    // store the parking value as the goal of the slide.
    auto remember = [](engine::RectTransform* part, float& start, bool vertical, float from) {
        if (!part) return;
        const engine::Vector2 p = part->anchoredPosition();
        start = vertical ? p.y : p.x;
        part->SetAnchoredPosition(vertical ? engine::Vector2{p.x, from} : engine::Vector2{from, p.y});
    };
    remember(TweenValueScoreInfo.get(), tweenValueScoreInfoStartX, false, 580);
    remember(TweenValueCollectInfo.get(), tweenValueCollectInfoStartX, false, 500);
    remember(TweenValueMoveInfo.get(), tweenValueMoveInfoStartY, true, 510);
    remember(TweenValueLevelInfo.get(), tweenValueLevelInfoStartX, false, -70);
}

void InGameUIOrientationPortrait::ShowUITween() {
    // Ahead of the guard, so a repeated call still switches the HUD camera on though nothing
    // slides again.
    if (const GameMain* game = GameMain::main.get())
        if (engine::Camera* hud = game->UIGameCamera.get()) hud->gameObject()->SetActive(true);
    if (isShowUITween) return;
    InGameUIOrientationVariable::ShowUITween();
    auto slideX = [](engine::RectTransform* part, float x) {
        if (part) engine::UiTweens::DOAnchorPosX(part, x, 0.6f, true)->SetEase(engine::Ease::OutQuart)->SetDelay(0.8f);
    };
    slideX(TweenValueScoreInfo.get(), tweenValueScoreInfoStartX);
    slideX(TweenValueCollectInfo.get(), tweenValueCollectInfoStartX);
    slideX(TweenValueLevelInfo.get(), tweenValueLevelInfoStartX);
    if (engine::RectTransform* moves = TweenValueMoveInfo.get())
        engine::UiTweens::DOAnchorPosY(moves, tweenValueMoveInfoStartY, 0.6f, true)
            ->SetEase(engine::Ease::OutBack)
            ->SetDelay(0.9f);
    engine::Transform* t = transform();
    const Vector3 own = t->localScale();
    // The scale was read first because the tween ends there: a panel at 1 jumps to 1.3 and, after
    // 0.1 s, shrinks back over 0.8 s.
    t->SetLocalScale({1.3f, 1.3f, 1});
    engine::TransformTweens::DOScale(t, own, 0.8f)->SetEase(engine::Ease::OutQuad)->SetDelay(0.1f);
}

Vector3 InGameUIOrientationPortrait::GetBoardPosition() const {
    const GameMain* game = GameMain::main.get();
    engine::Camera* hud = game ? game->UIGameCamera.get() : nullptr;
    engine::Camera* main = engine::Camera::main();
    if (!hud || !main || !AnchorBoardPositionTop || !AnchorBoardPositionBottom) return Vector3::zero();
    const Vector3 top = AnchorBoardPositionTop->position();
    const Vector3 bottom = AnchorBoardPositionBottom->position();
    // Half way in height only: with y at 6 and -2 the middle is 2, while x and z are the top
    // anchor's.
    const Vector3 middle{top.x, (top.y + bottom.y) / 2, top.z};
    return main->ViewportToWorldPoint(hud->WorldToViewportPoint(middle));
}
