#include "ui/CPanelGameUI.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

CPanelGameUI* CPanelGameUI::Instance() {
    if (CPanelGameUI* cached = instance_.get()) return cached;
    if (CPanelGameUI* found = engine::FindObjectOfType<CPanelGameUI>()) {
        instance_ = found;
        return found;
    }
    engine::Debug::LogError("CPanelGameUI instance is null");
    return nullptr;
}

void CPanelGameUI::SetMoveCount(int) {}

void CPanelGameUI::SetTargetScore(int) {}

void CPanelGameUI::SetActiveButtonAdBooster(bool) {}

engine::Vector3 CPanelGameUI::GetBoardPosition() const {
    return engine::Vector3::zero();
}

engine::Vector3 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType) const {
    return engine::Vector3::zero();
}

std::shared_ptr<engine::Sprite> CPanelGameUI::InitGameCameraMasking(GameCameraMaskingType) {
    return nullptr;
}
