#include "content/GamePoolScene.h"

#include <string>

#include "board/SpawnStringBlock.h"
#include "content/GameHud.h"
#include "content/GoalItemTemplates.h"
#include "content/PieceTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"

namespace content {
namespace {
using namespace engine;

SpawnPool* MakePool(const char* name, Transform* parent) {
    auto* group = GameObject::Create(name, parent);
    auto* pool = group->AddComponent<SpawnPool>();
    pool->SetPoolName(name);
    return pool;
}
}  // namespace

void RegisterGamePoolScene() {
    RegisterPieceTemplates();
    RegisterGoalItemTemplates();
    RegisterHudTemplates();
    TemplateRegistry::Register("PrefabGamePlayingPool", [](Transform* parent) {
        return MakePool(GamePools::GamePlayingName, parent)->gameObject();
    });
    SceneRegistry::Register("GamePool", [](Scene&) {
        auto* root = GameObject::Create("GamePool");
        SpawnPool* blocks = MakePool(GamePools::BlocksName, root->transform());
        for (const std::string& name : PieceTemplateNames()) blocks->AddPrefab(name);
        SpawnPool* effects = MakePool(GamePools::GameEffectName, root->transform());
        for (const std::string& name : EffectTemplateNames()) effects->AddPrefab(name);
        for (const std::string& name : GoalItemTemplateNames()) effects->AddPrefab(name);
        for (const std::string& name : HudEffectTemplateNames()) effects->AddPrefab(name);
    });
}

}  // namespace content
