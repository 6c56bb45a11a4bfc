/*
 * Builds the objects seen when two special pieces are combined, and hands their factories to the
 * piece and effect registries under fixed names. Each factory receives a parent, creates a root
 * below it, adds sprite parts and particle bursts, and returns the root. The motion is set up in
 * advance through clips played on spawn and delayed bursts, with times in seconds from the spawn.
 * The parts of one effect share its start constant, so moving that constant shifts the glow,
 * rings, beams and sparks together.
 */
#include "content/MixEffectTemplates.h"

#include <string>
#include <utility>

#include "content/EffectParts.h"
#include "content/PieceTemplates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/HVBombMixEffect.h"
#include "pieces/RainbowBombMixEffect.h"
#include "pieces/RainbowChipMixEffect.h"
#include "pieces/RainbowRainbowMixEffect.h"
#include "pieces/SimpleHBombMixEffect.h"
#include "pieces/SimpleSimpleMixEffect.h"
#include "pieces/SimpleVBombMixEffect.h"

namespace content {
namespace {
using namespace engine;

// Shared tints: the warm one colours the blasts with a plain bomb, the flare colours the charge
// glow and the rainbow bolt's core, and the cool one colours the crossed line blast.
const Color kWarm = Color::FromBytes(0xFF, 0xB7, 0x4D);
const Color kFlare = Color::FromBytes(0xFF, 0xF3, 0xC4);
const Color kCool = Color::FromBytes(0x80, 0xDE, 0xEA);

// The effect object stands in its holder with nothing drawn: the blasts and the rainbow objects
// show the combination.
template <typename T>
T* MixEffect(Transform* parent, const char* name) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

template <typename T>
void RegisterMixEffect(const char* templateName, const char* objectName) {
    // The lambda keeps the bare objectName pointer and reads it whenever the template is built, so
    // the name must outlive the registration. The string literals passed below do.
    RegisterPieceTemplate(templateName,
                          [objectName](Transform* p) { return MixEffect<T>(p, objectName)->gameObject(); });
}

// A warm glow gathering on the cell while the pair fuses, gone when the blast starts.
void Charge(GameObject* root, float blastAt) {
    auto* charge = Part("Charge", root, "glow", 11);
    // The clip runs 0.15 s past the blast so that the glow fades under the first flash rather than
    // vanishing. With blastAt 0.45 it is brightest at 0.45 s at scale 2.4, and fully transparent
    // at 0.60 s at scale 3.
    auto clip = Clip("Charge", blastAt + 0.15f, false);
    clip->AddScaleKey("", 0, {0.8f, 0.8f, 1});
    clip->AddScaleKey("", blastAt, {2.4f, 2.4f, 1});
    clip->AddScaleKey("", blastAt + 0.15f, {3.0f, 3.0f, 1});
    clip->AddColorKey("", 0, kFlare.WithAlpha(0.2f));
    clip->AddColorKey("", blastAt, kFlare.WithAlpha(1));
    clip->AddColorKey("", blastAt + 0.15f, kFlare.WithAlpha(0));
    PlayOnSpawn(charge, clip);
}

// Two bombs: a charge of 0.45 s, then a shock ring over the 5 by 5 square.
GameObject* BombBombBlast(Transform* parent) {
    auto* root = GameObject::Create("BombBombMix", parent);
    constexpr float at = 0.45f;
    Charge(root, at);
    // The last number given to Part is its draw order: the charge at 11 lies lowest, then the
    // flash at 12, this ring at 13 and the inner ring at 14. The inner ring starts 0.05 s later
    // and grows less, so it follows inside this one.
    Pop(Part("Ring", root, "ring", 13), at, 1.0f, {1, 1, 1}, {7, 7, 1}, kWarm, 1.2f);
    Pop(Part("InnerRing", root, "ring", 14), at + 0.05f, 1.1f, {0.8f, 0.8f, 1}, {5.5f, 5.5f, 1},
        Color::white().WithAlpha(0.8f), 1.2f);
    Pop(Part("Flash", root, "glow", 12), at, 0.9f, {2, 2, 1}, {6.5f, 6.5f, 1}, Color::white(), 1.2f);
    BurstAt(root, at, kWarm, 40, {280, 700}, 0.7f);
    return root;
}

// Two line bombs: the row and the column at once, from 0.15 s.
GameObject* CrossBlast(Transform* parent) {
    auto* root = GameObject::Create("HVBombMix", parent);
    constexpr float at = 0.15f, full = 0.5f;
    // Both passes build the same pair of beams, turned by 0 or 90 degrees. The narrow white core
    // has the higher draw order, so it stays visible along the middle of the wide tinted beam.
    for (float angle : {0.0f, 90.0f}) {
        Beam(root, angle == 0 ? "BeamH" : "BeamV", angle, at, full, 2.4f, kCool, 12);
        Beam(root, angle == 0 ? "CoreH" : "CoreV", angle, at, full, 0.9f, Color::white(), 13);
    }
    // The flash starts at the spawn, 0.15 s ahead of the beams and sparks, and covers the short
    // wait before them.
    Pop(Part("Flash", root, "glow", 14), 0, 0.5f, {1, 1, 1}, {3, 3, 1}, Color::white(), 1.5f);
    BurstAt(root, at, kCool, 30, {200, 520}, 0.6f);
    return root;
}

// A bomb with a line bomb: a band three lines wide along the line bomb's direction, from 0.3 s.
GameObject* BandBlast(Transform* parent, bool vertical) {
    auto* root = GameObject::Create(vertical ? "VBombBombMix" : "HBombBombMix", parent);
    constexpr float at = 0.3f, full = 0.75f;
    Charge(root, at);
    // One band serves both directions: the beam is built the same way and only its angle changes.
    const float angle = vertical ? 90.0f : 0.0f;
    Beam(root, "Band", angle, at, full, 13, kWarm.WithAlpha(0.9f), 12);
    Beam(root, "Core", angle, at, full, 4, Color::white(), 13);
    BurstAt(root, at, kWarm, 36, {240, 600}, 0.7f);
    return root;
}

// The object standing on a rainbow's cell while its bolts fly: the swirl turning in a rainbow ring.
GameObject* RainbowUse(Transform* parent) {
    auto* root = GameObject::Create("RainbowUse", parent);
    auto* halo = Part("Halo", root, "glow", 8);
    // The first and last scale keys are equal, so the looping pulse has no jump where it restarts.
    // The single colour key holds the alpha at 0.75 throughout.
    auto pulse = Clip("Pulse", 0.8f, true);
    pulse->AddScaleKey("", 0, {1.7f, 1.7f, 1});
    pulse->AddScaleKey("", 0.4f, {2.1f, 2.1f, 1});
    pulse->AddScaleKey("", 0.8f, {1.7f, 1.7f, 1});
    pulse->AddColorKey("", 0, Color::white().WithAlpha(0.75f));
    PlayOnSpawn(halo, pulse);
    auto* ring = Part("Ring", root, "ring_rainbow", 9);
    ring->transform()->SetLocalScale({1.5f, 1.5f, 1});
    // The ring turns against the swirl and more slowly, 180 degrees a second to the swirl's 300.
    // Each clip covers exactly one full turn, which makes its loop seamless.
    auto turnBack = Clip("Turn", 2.0f, true);
    turnBack->AddRotationKey("", 0, 0);
    turnBack->AddRotationKey("", 2.0f, -360);
    PlayOnSpawn(ring, turnBack);
    auto* swirl = Part("Swirl", root, "rainbow", 10);
    auto turn = Clip("Turn", 1.2f, true);
    turn->AddRotationKey("", 0, 0);
    turn->AddRotationKey("", 1.2f, 360);
    PlayOnSpawn(swirl, turn);
    auto* glints = GameObject::Create("Glints", root->transform());
    ParticleSystem* particles = Burst(glints, Color::FromBytes(0xFF, 0x80, 0xAB), 0, {40, 120}, {8, 18}, 0.6f);
    particles->SetStartColor({Color::FromBytes(0xFF, 0x80, 0xAB), Color::FromBytes(0x80, 0xD8, 0xFF)});
    // Looping with a steady rate turns the helper's burst into a continuous stream of 24 glints a
    // second, coloured from the pair set above in place of the helper's single colour.
    particles->SetLoop(true);
    particles->SetRateOverTime(24);
    particles->SetRadius(24);
    return root;
}

// A rainbow's bolt: a white core and a star, leaving a trail of coloured glints behind.
GameObject* RainbowBolt(Transform* parent) {
    auto* root = GameObject::Create("RainbowThrow", parent);
    ParticleSystem* trail = Burst(root, Color::FromBytes(0xFF, 0xE0, 0x82), 0, {0, 30}, {10, 22}, 0.35f);
    trail->SetStartColor({Color::FromBytes(0xFF, 0x80, 0xAB), Color::FromBytes(0x80, 0xD8, 0xFF)});
    trail->SetLoop(true);
    trail->SetRateOverTime(80);
    // In world space the glints stay where they were emitted while the bolt flies on, which draws
    // the trail. In local space they would travel along with the bolt.
    trail->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    auto* core = Part("Core", root, "glow", 15);
    core->GetComponent<SpriteRenderer>()->SetColor(kFlare.WithAlpha(0.85f));
    auto* star = Part("Star", root, "spark", 16);
    auto spin = Clip("Spin", 0.5f, true);
    spin->AddRotationKey("", 0, 0);
    spin->AddRotationKey("", 0.5f, 360);
    PlayOnSpawn(star, spin);
    return root;
}

// Two rainbows fusing above their cell for 2.5 s: the swirls orbit inward in a shrinking ring,
// then flash.
GameObject* RainbowRainbowMake(Transform* parent) {
    auto* root = GameObject::Create("RainbowRainbowMixMake", parent);
    // Everything meets at fuse. The clips last until 3.45 s although their final keys lie at 3.0 s
    // or earlier, and by then their parts are transparent.
    constexpr float fuse = 2.5f, length = 3.45f;
    auto* halo = Part("Halo", root, "glow", 30);
    auto grow = Clip("Grow", length, false);
    grow->AddScaleKey("", 0, {1, 1, 1});
    grow->AddScaleKey("", fuse, {3.2f, 3.2f, 1});
    grow->AddScaleKey("", fuse + 0.5f, {7, 7, 1});
    grow->AddColorKey("", 0, Color::white().WithAlpha(0.3f));
    grow->AddColorKey("", fuse, Color::white().WithAlpha(0.95f));
    grow->AddColorKey("", fuse + 0.5f, Color::white().WithAlpha(0));
    PlayOnSpawn(halo, grow);
    auto* ring = Part("Ring", root, "ring_rainbow", 31);
    auto close = Clip("Close", length, false);
    close->AddScaleKey("", 0, {3.2f, 3.2f, 1});
    close->AddScaleKey("", fuse, {1.1f, 1.1f, 1});
    close->AddRotationKey("", 0, 0);
    close->AddRotationKey("", fuse, -540);
    close->AddColorKey("", 0, Color::white().WithAlpha(0.4f));
    // The ring is at full strength until 2.45 s and gone by 2.55 s, so it disappears behind the
    // halo, which peaks at 2.5 s.
    close->AddColorKey("", fuse - 0.05f, Color::white());
    close->AddColorKey("", fuse + 0.05f, Color::white().WithAlpha(0));
    PlayOnSpawn(ring, close);
    auto* orbit = GameObject::Create("Orbit", root->transform());
    // One clip on the orbit object drives three things: the empty path turns the object itself,
    // and the paths RainbowA and RainbowB move its children. The swirls only slide straight
    // inward, and the parent's two and a half turns bend that into a spiral.
    auto spin = Clip("Orbit", length, false);
    spin->AddRotationKey("", 0, 0);
    spin->AddRotationKey("", fuse, 900);
    for (const char* side : {"A", "B"}) {
        // The same string names the child and addresses its keys in the clip, so the two must stay
        // equal for the keys to reach the swirl. A slides from 44 to 6 and B from -44 to -6.
        const std::string name = std::string("Rainbow") + side;
        const float sign = side[0] == 'A' ? 1.0f : -1.0f;
        auto* swirl = Part(name.c_str(), orbit, "rainbow", 32);
        swirl->transform()->SetLocalPosition({44 * sign, 0, 0});
        spin->AddPositionKey(name, 0, {44 * sign, 0, 0});
        spin->AddPositionKey(name, fuse, {6 * sign, 0, 0});
        spin->AddColorKey(name, 0, Color::white());
        spin->AddColorKey(name, fuse - 0.05f, Color::white());
        spin->AddColorKey(name, fuse + 0.1f, Color::white().WithAlpha(0));
    }
    PlayOnSpawn(orbit, spin);
    BurstAt(root, fuse, Color::FromBytes(0xFF, 0x80, 0xAB), 50, {250, 650}, 0.8f)
        ->SetStartColor({Color::FromBytes(0xFF, 0xE0, 0x82), Color::FromBytes(0x80, 0xD8, 0xFF)});
    return root;
}

// The wave of two rainbows: rainbow rings sweeping out across the board as the rings of cells
// are crushed, one cell further each 0.1 s.
GameObject* RainbowRainbowWave(Transform* parent) {
    auto* root = GameObject::Create("RainbowRainbowMixRemove", parent);
    constexpr float start = 0.12f, length = 1.9f;
    // The ring's bright band lies about 26 units from its centre at scale 1.
    auto wave = [&](const char* name, const std::string& sprite, float delay, Color tint, int order) {
        auto* ring = Part(name, root, sprite, order);
        auto clip = Clip("Wave", length, false);
        // Turns distances into scales by dividing by the band's radius of 26. The band starts 68
        // units out at scale 2.62 and, 1.2 s later, reaches scale 34, or 884 units, an average of
        // 680 units a second. At 0.1 s per cell that is 68 units for each cell, so a change of
        // cell size or crushing pace has to be carried into both numbers.
        const float from = 68 / 26.0f, rate = 680 / 26.0f;
        clip->AddScaleKey("", 0, {from, from, 1});
        // Repeating the first scale holds the ring still until its delay is over, while the colour
        // keys fade it in.
        clip->AddScaleKey("", start + delay, {from, from, 1});
        clip->AddScaleKey("", start + delay + 1.2f, {from + rate * 1.2f, from + rate * 1.2f, 1});
        clip->AddColorKey("", 0, tint.WithAlpha(0));
        clip->AddColorKey("", start + delay, tint);
        // Scales the tint's own alpha, so the echo, which starts at 0.6, drops to 0.42 here
        // instead of brightening to 0.7.
        clip->AddColorKey("", start + delay + 0.8f, tint.WithAlpha(tint.a * 0.7f));
        clip->AddColorKey("", start + delay + 1.2f, tint.WithAlpha(0));
        PlayOnSpawn(ring, clip);
    };
    wave("Wave", "ring_rainbow", 0, Color::white(), 40);
    // The echo sets out 0.15 s after the main ring, about 102 units behind it. Its last key falls
    // at 0.12 + 0.15 + 1.2 = 1.47 s, within the clip's 1.9 s; a longer delay must still fit.
    wave("Echo", "ring", 0.15f, Color::white().WithAlpha(0.6f), 41);
    Pop(Part("Flash", root, "glow", 42), 0, 0.45f, {2, 2, 1}, {8, 8, 1}, Color::white(), length);
    BurstAt(root, start, Color::FromBytes(0xFF, 0x80, 0xAB), 60, {300, 900}, 0.9f)
        ->SetStartColor({Color::FromBytes(0xFF, 0xE0, 0x82), Color::FromBytes(0x80, 0xD8, 0xFF)});
    return root;
}
}  // namespace

void RegisterMixEffectTemplates() {
    RegisterMixEffect<SimpleSimpleMixEffect>("SimpleSimpleMixEffect", "SimpleSimpleMix");
    RegisterMixEffect<HVBombMixEffect>("HVBombMixEffect", "HVBombMix");
    RegisterMixEffect<SimpleHBombMixEffect>("SimpleHBombMixEffect", "SimpleHBombMix");
    RegisterMixEffect<SimpleVBombMixEffect>("SimpleVBombMixEffect", "SimpleVBombMix");
    RegisterMixEffect<RainbowChipMixEffect>("RainbowChipMixEffect", "RainbowChipMix");
    RegisterMixEffect<RainbowRainbowMixEffect>("RainbowRainbowMixEffect", "RainbowRainbowMix");
    // The three rainbow-with-special objects differ only in the power they give.
    const std::pair<const char*, Powerup> rainbowBombs[] = {{"RainbowSimpleMixEffect", Powerup::SimpleBomb},
                                                            {"RainbowHBombMixEffect", Powerup::ColorHBomb},
                                                            {"RainbowVBombMixEffect", Powerup::ColorVBomb}};
    // The captures copy the name pointer and the power, since the array is gone once this function
    // returns. Naming them again in the capture list is needed because C++17 lambdas cannot
    // portably capture structured bindings directly.
    for (const auto& [name, power] : rainbowBombs)
        RegisterPieceTemplate(name, [name = name, power = power](Transform* p) {
            auto* effect = MixEffect<RainbowBombMixEffect>(p, name);
            // The power is set before the object is handed out, so whoever builds the template
            // receives an effect that already knows its bomb.
            effect->targetBomb = power;
            return effect->gameObject();
        });
    RegisterPieceTemplate("EffRainbowUse", RainbowUse);
    RegisterPieceTemplate("EffRainbowRainbowMixMake", RainbowRainbowMake);

    RegisterEffectTemplate("EffRainbowThrow", RainbowBolt);
    RegisterEffectTemplate("EffBombBombMix", BombBombBlast);
    // A factory takes only the parent, so these two lambdas fix the direction and let both names
    // share one builder.
    RegisterEffectTemplate("EffHBombBombMix", [](Transform* p) { return BandBlast(p, false); });
    RegisterEffectTemplate("EffVBombBombMix", [](Transform* p) { return BandBlast(p, true); });
    RegisterEffectTemplate("EffHVBombMix", CrossBlast);
    RegisterEffectTemplate("EffRainbowRainbowMixRemove", RainbowRainbowWave);
}

}  // namespace content
