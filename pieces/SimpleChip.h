#pragma once
// The coloured piece, with its chameleon and plus-moves variants.
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "pieces/Chip.h"

class SimpleChip : public Chip {
public:
    ENGINE_NESTED_ENUM(SimpleChipSubType, int, None = 0, Chameleon = 1)

    static constexpr engine::Vector3 CrushEffectOffsetPosition{};

    float chameleonChangeDelay = 1.0f;
    bool haveOCCToken = false;
    // The plus-moves piece: crushing it gives 5 moves.
    bool increaseMoveCount = false;
    engine::Ref<engine::GameObject> ObjChameleonIdle;
    engine::Ref<engine::GameObject> OCCToken;
    SimpleChipSubType subType = SimpleChipSubType::None;

    void Awake() override;
    void SetPowerupChameleon();
    void AttachOCCToken() {}
    // Starts the chameleon's colour change.
    virtual void DoDynamic();
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    void OnDespawned(engine::SpawnPool* pool) override;
    engine::Routine DestroyChipFunction() override;

private:
    engine::Routine ChangeColorRoutine();
};
