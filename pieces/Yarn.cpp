/*
 * Handles a yarn block tied to its neighbours by threads and covered by a button of up to three
 * levels. A crush takes one button level; at 0 an UnravelRoutine starts for each straight side,
 * cuts the threads there, takes this block off the board and passes on to the neighbour in the
 * same direction, so a line of yarn comes undone step by step. The routines share the link, thread
 * and button maps, and removed_ keeps them from removing the block twice.
 */
#include "pieces/Yarn.h"

#include <string>

#include "board/ContentAssistant.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"

namespace {
constexpr float kUnravelStep = 0.1f;
constexpr float kCutEffectTime = 5.0f;
}  // namespace

void Yarn::Initialize() {
    StopSlotGravity();
}

void Yarn::SetSideYarn(Side side, Yarn* yarn) {
    // The first neighbour given for a side is kept; a later call for that side changes nothing.
    dicYarn.try_emplace(side, yarn);
}

void Yarn::CreateYarn(Side side) {
    if (dicYarnImg.count(side)) return;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* img = catalogue ? catalogue->GetItem("YarnImg", transform()) : nullptr;
    if (!img) return;
    engine::Transform* t = img->transform();
    switch (side) {
        case Side::Top:
            t->SetLocalPosition({0, kThreadOffset, 0});
            // Threads above and below are turned a quarter; those at the left and right keep the
            // picture's own direction.
            t->SetLocalRotationZ(270);
            break;
        case Side::Bottom:
            t->SetLocalPosition({0, -kThreadOffset, 0});
            t->SetLocalRotationZ(270);
            break;
        case Side::Right:
            t->SetLocalPosition({kThreadOffset, 0, 0});
            break;
        case Side::Left:
            t->SetLocalPosition({-kThreadOffset, 0, 0});
            break;
        default:
            break;
    }
    dicYarnImg[side] = img;
}

void Yarn::CreateClothButton(int level) {
    if (level <= 0 || level > 3) return;
    clothButtonLevel = level;
    if (dicClothButton.count(level) && dicClothButton[level]) return;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* button =
        catalogue ? catalogue->GetItem("ribbon_0" + std::to_string(level) + "_before", transform()) : nullptr;
    if (!button) return;
    button->transform()->SetLocalPosition(engine::Vector3::zero());
    button->transform()->SetAsLastSibling();
    dicClothButton[level] = button;
}

void Yarn::BlockCrush(int, int) {
    if (clothButtonLevel < 1) return;
    if (auto found = dicClothButton.find(clothButtonLevel); found != dicClothButton.end()) {
        if (found->second) engine::Object::Destroy(found->second.get());
        dicClothButton.erase(found);
    }
    --clothButtonLevel;
    StartRoutine(ClothButtonRoutine(clothButtonLevel));
}

engine::Routine Yarn::ClothButtonRoutine(int level) {
    using K = SpawnStringEffectType;
    SoundSFX::Play(SFXIndex::ClothButtonBreak);
    const float shown = level == 0 ? 1.5f : 1.0f;
    static constexpr K kEffects[] = {K::RemoveClothButtonHP1, K::RemoveClothButtonHP2, K::RemoveClothButtonHP3};
    // The index is the number of levels left: a hit on a level 3 button arrives here with 2 and
    // shows RemoveClothButtonHP3 for 1 s.
    if (level >= 0 && level < 3) PlaceEffectOnSlot(kEffects[level], shown);
    if (level > 0) {
        co_await engine::Seconds{shown};
        CreateClothButton(level);
        co_return;
    }
    co_await engine::Seconds{0.5f};
    SoundSFX::Play(SFXIndex::ClothButtonBreakFinal);
    for (Side side : QbUtils::straightSides) StartRoutine(UnravelRoutine(side));
    co_await engine::Seconds{1.0f};
}

void Yarn::CutThread(Side side) {
    auto found = dicYarnImg.find(side);
    if (found == dicYarnImg.end()) return;
    if (engine::GameObject* img = found->second.get()) {
        if (engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RemoveYarn)) {
            effect->transform()->SetPosition(img->transform()->position());
            if (engine::SpawnPool* pool = GamePools::PoolGameEffect())
                pool->Despawn(effect->transform(), kCutEffectTime);
        }
        engine::Object::Destroy(img);
    }
    SoundSFX::Play(SFXIndex::YarnBreak);
    // The entry goes even if its picture was already destroyed, since the unravel steps take an
    // entry in dicYarnImg to mean an uncut thread.
    dicYarnImg.erase(found);
}

engine::Routine Yarn::UnravelRoutine(Side side) {
    const Side mirror = QbUtils::MirrorSide(side);
    co_await engine::Seconds{kUnravelStep};
    // Held as a reference, not as a place in dicYarn: during the wait below the neighbour can go
    // (it reads null then) and its entry can be erased.
    const auto next = dicYarn.find(side);
    const bool linked = next != dicYarn.end();
    const engine::Ref<Yarn> neighbourRef = linked ? next->second : engine::Ref<Yarn>();
    // This yarn's own thread is cut first and the neighbour's matching one 0.1 s later, so the cut
    // runs outward.
    if (dicYarnImg.count(side) && linked) {
        CutThread(side);
        co_await engine::Seconds{kUnravelStep};
    }
    Yarn* neighbour = neighbourRef.get();
    if (neighbour && neighbour->dicYarnImg.count(mirror)) neighbour->CutThread(mirror);
    if (!linked) co_return;
    if (!removed_) {
        removed_ = true;
        RemoveFromBoard();
    }
    if (!neighbour) co_return;
    // A neighbour without a button carries the cut on in the same direction. One still buttoned
    // whose last thread was just cut loses all its buttons and goes. One still held by another
    // thread only forgets this link and stays.
    if (neighbour->clothButtonLevel == 0)
        neighbour->StartRoutine(neighbour->UnravelRoutine(side));
    else if (neighbour->dicYarnImg.empty())
        neighbour->StartRoutine(neighbour->RemoveAllButtonsRoutine());
    else
        neighbour->dicYarn.erase(mirror);
}

engine::Routine Yarn::RemoveAllButtonsRoutine() {
    using K = SpawnStringEffectType;
    for (auto& [level, button] : dicClothButton)
        if (button) engine::Object::Destroy(button.get());
    dicClothButton.clear();
    // The default kind serves level 3, which also shortens the time; levels 1 and 2 replace the
    // kind and keep 1.5 s.
    K kind = K::RemoveClothButtonHP3Finish;
    float shown = 1.5f;
    if (clothButtonLevel == 1) kind = K::RemoveClothButtonHP1;
    if (clothButtonLevel == 2) kind = K::RemoveClothButtonHP2Finish;
    if (clothButtonLevel == 3) shown = 1.433f;
    PlaceEffectOnSlot(kind, shown);
    // Zeroed before the wait, so BlockCrush ignores hits while the block is going and a cut
    // arriving from another neighbour takes the buttonless path.
    clothButtonLevel = 0;
    co_await engine::Seconds{0.5f};
    SoundSFX::Play(SFXIndex::ClothButtonBreakFinal);
    co_await engine::Seconds{0.2f};
    // An UnravelRoutine may have removed the block during the waits.
    if (!removed_) {
        removed_ = true;
        RemoveFromBoard();
    }
}
