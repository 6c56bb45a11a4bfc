#pragma once
// The landscape arrangement of the in-game panel: one main part slides in from the left, and the
// board stands at one anchor. The panel uses the portrait one.
#include "play/InGameUIOrientationVariable.h"

class InGameUIOrientationLandscape : public InGameUIOrientationVariable {
public:
    engine::Ref<engine::Transform> AnchorBoardPosition;
    engine::Ref<engine::RectTransform> TweenValueMainInfo;
    float tweenValueMainInfoStartX = 0;

    void Start() override;
    void InitUITween() override;
    void ShowUITween() override;
    engine::Vector3 GetBoardPosition() const override;
};
