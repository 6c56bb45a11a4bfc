#include "content/GamePoolScene.h"

#include <string>

#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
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

// What a big blast spawns at once, made when the pool wakes so that bursts build nothing: the
// floating scores, the crush effects of plain pieces and bombs of every colour and the rainbow's
// throws, as many as the biggest cascades of the shipped levels have out at once.
void WarmForBursts(SpawnPool& effects) {
    effects.AddPrefab(SpawnStringEffect::Get(SpawnStringEffectType::ScoreEffect), 128);
    for (int kind = static_cast<int>(SpawnStringEffectType::SimpleChipCrushRed); kind < 6; ++kind)
        effects.AddPrefab(SpawnStringEffect::Get(static_cast<SpawnStringEffectType>(kind)), 24);
    effects.AddPrefab(SpawnStringEffect::Get(SpawnStringEffectType::RainbowThrow), 18);
    for (int kind = static_cast<int>(SpawnStringEffectType::BombCrushRed); kind < 24; ++kind)
        effects.AddPrefab(SpawnStringEffect::Get(static_cast<SpawnStringEffectType>(kind)), 3);
}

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
        WarmForBursts(*effects);
    });
}

}  // namespace content
