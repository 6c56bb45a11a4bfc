#pragma once
// The portrait arrangement of the in-game panel: score, goals, moves and level slide in from their
// sides, and the board stands between two anchors.
#include "play/InGameUIOrientationVariable.h"

class InGameUIOrientationPortrait : public InGameUIOrientationVariable {
public:
    engine::Ref<engine::Transform> AnchorBoardPositionTop, AnchorBoardPositionBottom;
    engine::Ref<engine::RectTransform> TweenValueScoreInfo, TweenValueCollectInfo, TweenValueMoveInfo,
        TweenValueLevelInfo;
    float tweenValueScoreInfoStartX = 0, tweenValueCollectInfoStartX = 0, tweenValueMoveInfoStartY = 0,
          tweenValueLevelInfoStartX = 0;

    void Start() override;
    void InitUITween() override;
    void ShowUITween() override;
    engine::Vector3 GetBoardPosition() const override;
};
