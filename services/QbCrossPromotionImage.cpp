/*
 * Registers with the client in Start and waits for it to call SetImage, which then shows the
 * object and fills the image.
 */
#include "services/QbCrossPromotionImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "services/QbCrossPromotion.h"

void QbCrossPromotionImage::Start() {
    QbCrossPromotion* client = QbCrossPromotion::Instance();
    if (!client) return;
    // IsEnable turns true only once the reply is in, so a component that starts earlier hides the
    // object until SetImage shows it.
    if (engine::GameObject* shown = ActiveOrDeactiveGameObject.get()) shown->SetActive(client->IsEnable);
    client->AddObserver(this);
}

void QbCrossPromotionImage::SetImage() {
    if (engine::GameObject* shown = ActiveOrDeactiveGameObject.get()) shown->SetActive(true);
    engine::RawImage* image = TargetImage.get();
    QbCrossPromotion* client = QbCrossPromotion::Instance();
    if (!image || !client) return;
    image->SetTexture(client->GetTexture(Source));
    image->SetNativeSize();
}

void QbCrossPromotionImage::OnPressDownloadButton() {
    if (QbCrossPromotion* client = QbCrossPromotion::Instance()) client->OnPressBanner(Source);
}
