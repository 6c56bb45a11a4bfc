/*
 * Fills and reads kind-to-name tables and spawns pooled objects by name. NameOf gives an empty
 * string for an unknown kind and Spawn turns an empty name into null, so the two chain without a
 * check between them.
 */
#include "board/PoolSpawn.h"

#include "engine/core/Debug.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/pool/SpawnPool.h"

void PoolSpawn::AddColours(DictEnumKeyGenericVal<std::string>& table, int first, const std::string& prefix,
                           const std::array<const char*, 6>& colours) {
    // With first 10, prefix "A" and the default letters, kind 10 is named "AR" and kind 15 "AP".
    for (int c = 0; c < 6; ++c) table.Add(first + c, prefix + colours[static_cast<std::size_t>(c)]);
}

std::string PoolSpawn::NameOf(const DictEnumKeyGenericVal<std::string>& table, int kind) {
    if (const std::string* name = table.TryGet(kind)) return *name;
    engine::Debug::Log("not set string type");
    return {};
}

engine::GameObject* PoolSpawn::Spawn(engine::SpawnPool* pool, const std::string& name) {
    if (name.empty() || !pool) return nullptr;
    // A name the scene data has no template for yet gives no object, like a kind without a name.
    if (!engine::TemplateRegistry::IsRegistered(name)) {
        engine::Debug::LogWarning("no template for " + name);
        return nullptr;
    }
    engine::Transform* spawned = pool->Spawn(name);
    return spawned ? spawned->gameObject() : nullptr;
}
