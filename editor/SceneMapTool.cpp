#include "editor/SceneMapTool.h"

#include "editor/MapToolTopMenu.h"
#include "frame/SceneControlManager.h"
#include "ui/UIManager.h"

void SceneMapTool::Start() {
    // A test play parks the editor, which comes back as it was left.
    DontDestroyAtSceneChange = true;
    SceneControlManager::Instance()->SetFirstMapToolSet(this);
    if (auto* top = topMenu.get()) top->RefreshSaveAndPlayButtonInteractive();
    UIManager::Instance()->HideLoading();
}

engine::Routine SceneMapTool::OnSceneShow() {
    co_await engine::NextFrame();
}
