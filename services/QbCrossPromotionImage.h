#pragma once
// A cross-promotion picture in a layout: it asks the client for its source's picture and shows it
// at the picture's own size once the pictures are ready; its button opens the promoted game.
// ActiveOrDeactiveGameObject, when set, shows only while a promotion runs.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/IQbCrossPromotionObserver.h"
#include "services/QbXPMSource.h"

namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

class QbCrossPromotionImage : public engine::Component, public IQbCrossPromotionObserver {
public:
    QbXPMSource Source = QbXPMSource::Icon;
    engine::Ref<engine::GameObject> ActiveOrDeactiveGameObject;
    engine::Ref<engine::RawImage> TargetImage;

    void Start() override;
    void SetImage() override;
    void OnPressDownloadButton();
};
