#pragma once
// What waits for the cross-promotion pictures: told once, when they are ready.
class IQbCrossPromotionObserver {
public:
    virtual ~IQbCrossPromotionObserver() = default;
    virtual void SetImage() = 0;
};
