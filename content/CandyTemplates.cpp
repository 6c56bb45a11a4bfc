#include "content/CandyTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "content/EffectParts.h"
#include "content/PieceTemplates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/HVBombMixEffect.h"
#include "pieces/LargeCandyMixEffect.h"
#include "pieces/SimpleBomb.h"
#include "pieces/SmallCandyHVBombMixEffect.h"
#include "pieces/SmallCandyMixEffect.h"
#include "pieces/SmallCandyRainbowBombMixEffect.h"
#include "pieces/SmallCandySimpleBombMixEffect.h"

namespace content {
namespace {
using namespace engine;

constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
const Color kCandyPink = Color::FromBytes(0xFF, 0x80, 0xAB);
const Color kCandyLight = Color::FromBytes(0xFF, 0xE3, 0xEE);
constexpr const char* kRainbowTrail = "SmallCandyRainbowTrail";

// An effect object that stands where it works with nothing drawn: the rollers and blasts show it.
template <typename T>
T* Invisible(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

template <typename T>
void RegisterInvisible(const char* templateName, const char* objectName) {
    RegisterPieceTemplate(templateName,
                          [objectName](Transform* p) { return Invisible<T>(p, objectName)->gameObject(); });
}

// A roller: "Turn" (turned to the side of the roll) carries "Body", the candy drawn with its
// wrapper across the way it rolls, wobbling as it turns over; glints trail behind.
GameObject* Roller(Transform* parent, const char* name, const char* sprite, float bodyScale, float wobble,
                   int trailRate) {
    auto* root = GameObject::Create(name, parent);
    auto* turn = GameObject::Create("Turn", root->transform());
    auto* body = Part("Body", turn, sprite, 18);
    body->transform()->SetLocalScale({bodyScale, bodyScale, 1});
    auto roll = Clip("Roll", wobble, true);
    roll->AddScaleKey("", 0, {bodyScale, bodyScale, 1});
    roll->AddScaleKey("", wobble / 2, {bodyScale * 1.04f, bodyScale * 0.82f, 1});
    roll->AddScaleKey("", wobble, {bodyScale, bodyScale, 1});
    PlayOnSpawn(body, roll);
    auto* glints = GameObject::Create("Trail", root->transform());
    ParticleSystem* trail = Burst(glints, kCandyPink, 0, {10, 60}, {10, 22}, 0.45f);
    trail->SetStartColor({kCandyPink, kCandyLight});
    trail->SetLoop(true);
    trail->SetRateOverTime(static_cast<float>(trailRate));
    trail->SetRadius(18 * bodyScale);
    trail->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    return root;
}

// A make object: a candy-pink glow swelling round the cell, with a ring opening out.
GameObject* CandyMake(Transform* parent, const char* name, float scale, float length) {
    auto* root = GameObject::Create(name, parent);
    Pop(Part("Glow", root, "glow", 16), 0, length, {0.6f * scale, 0.6f * scale, 1}, {1.8f * scale, 1.8f * scale, 1},
        kCandyPink, length);
    Pop(Part("Ring", root, "ring", 17), 0.05f, length, {0.4f * scale, 0.4f * scale, 1}, {1.6f * scale, 1.6f * scale, 1},
        kCandyLight, length);
    BurstAt(root, 0, kCandyPink, static_cast<int>(10 * scale), {60, 200}, 0.5f);
    return root;
}

// A candy crushed where it stopped: a pink pop and glints; the large candy's is three cells wide.
GameObject* CandyCrush(Transform* parent, const char* name, float scale) {
    auto* root = GameObject::Create(name, parent);
    Pop(Part("Flash", root, "glow", 14), 0, 0.35f, {0.8f * scale, 0.8f * scale, 1}, {2.2f * scale, 2.2f * scale, 1},
        Color::white(), 0.6f);
    Pop(Part("Ring", root, "ring", 15), 0, 0.5f, {0.5f * scale, 0.5f * scale, 1}, {2.4f * scale, 2.4f * scale, 1},
        kCandyPink, 0.6f);
    BurstAt(root, 0, kCandyPink, static_cast<int>(18 * scale), {120, 320 * scale}, 0.55f)
        ->SetStartColor({kCandyPink, kCandyLight});
    return root;
}

// A beam along the row and one along the column through the cell, both playing the clip.
void CrossBeams(GameObject* root, const std::shared_ptr<AnimationClip>& clip, int order) {
    for (float angle : {0.0f, 90.0f}) {
        auto* beam = Part(angle == 0 ? "BeamH" : "BeamV", root, "beam", order);
        beam->transform()->SetLocalRotationZ(angle);
        PlayOnSpawn(beam, clip);
    }
}

// The line bomb's charge as the candy takes it: two short beams of the colour crossing the cell.
GameObject* LineMake(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyHVMixMake", parent);
    auto clip = Clip("Charge", 0.5f, false);
    clip->AddScaleKey("", 0, {0.4f, 0.6f, 1});
    clip->AddScaleKey("", 0.45f, {1.6f, 1.4f, 1});
    clip->AddColorKey("", 0, tint.WithAlpha(0.3f));
    clip->AddColorKey("", 0.4f, tint);
    clip->AddColorKey("", 0.5f, tint.WithAlpha(0));
    CrossBeams(root, clip, 16);
    Pop(Part("Glow", root, "glow", 15), 0, 0.5f, {0.6f, 0.6f, 1}, {1.8f, 1.8f, 1}, tint, 0.5f);
    return root;
}

// The bomb's charge as the candy takes it: a ring of the colour closing in over 1 s, then a flash.
GameObject* BombMake(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyBombMixMake", parent);
    auto* ring = Part("Ring", root, "ring", 16);
    auto close = Clip("Close", 1.0f, false);
    close->AddScaleKey("", 0, {2.6f, 2.6f, 1});
    close->AddScaleKey("", 0.9f, {0.9f, 0.9f, 1});
    close->AddColorKey("", 0, tint.WithAlpha(0.2f));
    close->AddColorKey("", 0.85f, tint);
    close->AddColorKey("", 1.0f, tint.WithAlpha(0));
    PlayOnSpawn(ring, close);
    Pop(Part("Flash", root, "glow", 17), 0.85f, 1.0f, {0.8f, 0.8f, 1}, {2.2f, 2.2f, 1}, Color::white(), 1.0f);
    return root;
}

// What the roller carries: for a line bomb two beams of the colour crossing it, for a bomb a
// ring of the colour, pulsing as long as the roll lasts.
GameObject* CarriedLine(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyHVMixLine", parent);
    auto pulse = Clip("Pulse", 0.4f, true);
    pulse->AddScaleKey("", 0, {1.3f, 0.9f, 1});
    pulse->AddScaleKey("", 0.2f, {1.7f, 1.2f, 1});
    pulse->AddScaleKey("", 0.4f, {1.3f, 0.9f, 1});
    pulse->AddColorKey("", 0, tint.WithAlpha(0.85f));
    CrossBeams(root, pulse, 17);
    return root;
}

GameObject* CarriedBomb(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyBombMixLine", parent);
    auto* ring = Part("Ring", root, "ring", 17);
    auto pulse = Clip("Pulse", 0.5f, true);
    pulse->AddScaleKey("", 0, {1.3f, 1.3f, 1});
    pulse->AddScaleKey("", 0.25f, {1.7f, 1.7f, 1});
    pulse->AddScaleKey("", 0.5f, {1.3f, 1.3f, 1});
    pulse->AddColorKey("", 0, tint);
    PlayOnSpawn(ring, pulse);
    auto* glow = Part("Glow", root, "glow", 16);
    glow->transform()->SetLocalScale({1.6f, 1.6f, 1});
    glow->GetComponent<SpriteRenderer>()->SetColor(tint.WithAlpha(0.6f));
    return root;
}

// The row and the column going off where a line-bomb candy stopped, in the bomb's colour.
GameObject* LineRemove(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyHVMixRemove", parent);
    constexpr float at = 0.15f, full = 0.5f;
    for (float angle : {0.0f, 90.0f}) {
        Beam(root, angle == 0 ? "BeamH" : "BeamV", angle, at, full, 2.4f, tint, 12);
        Beam(root, angle == 0 ? "CoreH" : "CoreV", angle, at, full, 0.9f, Color::white(), 13);
    }
    Pop(Part("Flash", root, "glow", 14), 0, 0.5f, {1, 1, 1}, {3, 3, 1}, kCandyPink, 1.5f);
    BurstAt(root, at, tint, 30, {200, 520}, 0.6f);
    return root;
}

// A bomb going off where a bomb candy stopped: a candy-pink shock ring round the colour's blast.
GameObject* BombRemove(Transform* parent, Color tint) {
    auto* root = GameObject::Create("SmallCandyBombMixRemove", parent);
    Pop(Part("Ring", root, "ring", 15), 0, 0.6f, {0.8f, 0.8f, 1}, {5.2f, 5.2f, 1}, kCandyPink, 1.0f);
    Pop(Part("Core", root, "glow", 14), 0, 0.45f, {1, 1, 1}, {4, 4, 1}, tint, 1.0f);
    BurstAt(root, 0, kCandyPink, 24, {200, 520}, 0.7f)->SetStartColor({kCandyPink, tint});
    return root;
}

// The rainbow candy's trail: rainbow glints streaming from the roller and a turning rainbow ring.
GameObject* RainbowTrail(Transform* parent) {
    auto* root = GameObject::Create(kRainbowTrail, parent);
    auto* ring = Part("Ring", root, "ring_rainbow", 17);
    ring->transform()->SetLocalScale({1.3f, 1.3f, 1});
    auto turn = Clip("Turn", 1.0f, true);
    turn->AddRotationKey("", 0, 0);
    turn->AddRotationKey("", 1.0f, 360);
    PlayOnSpawn(ring, turn);
    ParticleSystem* glints =
        Burst(GameObject::Create("Glints", root->transform()), kCandyPink, 0, {10, 80}, {10, 20}, 0.5f);
    glints->SetStartColor({Color::FromBytes(0xFF, 0xE0, 0x82), Color::FromBytes(0x80, 0xD8, 0xFF)});
    glints->SetLoop(true);
    glints->SetRateOverTime(50);
    glints->SetRadius(20);
    glints->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    return root;
}
}  // namespace

void RegisterCandyTemplates() {
    RegisterInvisible<SmallCandyMixEffect>("SmallCandyMixEffect", "SmallCandyMix");
    RegisterInvisible<SmallCandyHVBombMixEffect>("SmallCandyHVBombMixEffect", "SmallCandyHVBombMix");
    RegisterInvisible<SmallCandySimpleBombMixEffect>("SmallCandySimpleBombMixEffect", "SmallCandySimpleBombMix");
    RegisterInvisible<LargeCandyMixEffect>("LargeCandyMixEffect", "LargeCandyMix");
    RegisterInvisible<HVBombMixEffect>("CandyAfterMixEffectHVBomb", "CandyAfterMixHVBomb");
    RegisterInvisible<SimpleBomb>("CandyAfterMixEffectBomb", "CandyAfterMixBomb");
    TemplateRegistry::Register(kRainbowTrail, RainbowTrail);
    RegisterPieceTemplate("SmallCandyRainbowBombMixEffect", [](Transform* p) {
        auto* effect = Invisible<SmallCandyRainbowBombMixEffect>(p, "SmallCandyRainbowBombMix");
        effect->PrefabRollingEffect = kRainbowTrail;
        return effect->gameObject();
    });
    RegisterPieceTemplate("EffSmallCandyMake", [](Transform* p) { return CandyMake(p, "SmallCandyMake", 1, 0.58f); });
    RegisterPieceTemplate("EffLargeCandyMake", [](Transform* p) { return CandyMake(p, "LargeCandyMake", 3, 0.5f); });
    RegisterPieceTemplate("EffSmallCandyRolling",
                          [](Transform* p) { return Roller(p, "SmallCandyRolling", "candy", 1.0f, 0.2f, 40); });
    RegisterPieceTemplate("EffLargeCandyRolling",
                          [](Transform* p) { return Roller(p, "LargeCandyRolling", "candy_large", 1.0f, 0.3f, 90); });

    RegisterEffectTemplate("EffCandyCrush", [](Transform* p) { return CandyCrush(p, "CandyCrush", 1); });
    RegisterEffectTemplate("EffLargeCandyCrush", [](Transform* p) { return CandyCrush(p, "LargeCandyCrush", 3); });
    for (int c = 0; c < 6; ++c) {
        const std::string letter = kLetters[static_cast<std::size_t>(c)];
        const Color tint = Vivid(c);
        RegisterEffectTemplate("EffSmallCandyHVMixMake" + letter, [tint](Transform* p) { return LineMake(p, tint); });
        RegisterEffectTemplate("EffSmallCandyHVMixRemove" + letter,
                               [tint](Transform* p) { return LineRemove(p, tint); });
        RegisterEffectTemplate("EffSmallCandyHVMixLine" + letter,
                               [tint](Transform* p) { return CarriedLine(p, tint); });
        RegisterEffectTemplate("EffSmallCandyBombMixMake" + letter, [tint](Transform* p) { return BombMake(p, tint); });
        RegisterEffectTemplate("EffSmallCandyBombMixRemove" + letter,
                               [tint](Transform* p) { return BombRemove(p, tint); });
        RegisterEffectTemplate("EffSmallCandyBombMixLine" + letter,
                               [tint](Transform* p) { return CarriedBomb(p, tint); });
    }
}

}  // namespace content
