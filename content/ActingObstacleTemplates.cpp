/*
 * Registers builders for the obstacles that act by themselves and for their effects: crows,
 * slimes, jam bottles and pastry bags. Each builder is a lambda stored under a name; when called
 * with a parent it assembles an object from sprites, clips and particle bursts and returns its
 * root. Obstacles get a "Body" child and a block component from BodySprite and Block, effects get
 * a "Sprite" child from SpriteEffect. The effect names are the ones listed in the tables of
 * SpawnStringEffect and SpawnStringGamePlaying, so a rename has to be made on both sides.
 */
#include "content/ActingObstacleTemplates.h"

#include <array>
#include <string>

#include "board/PoolSpawn.h"
#include "content/EffectParts.h"
#include "content/ObstacleTemplates.h"
#include "content/PieceTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/CandyFactory.h"
#include "pieces/Crow.h"
#include "pieces/GreenSlimeChild.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/MagicalCrow.h"
#include "pieces/PastryBag.h"

namespace content {
namespace {
using namespace engine;

// Obstacles draw over the pieces they hold.
constexpr int kObstacleOrder = 1;
// Effects lie well above the obstacles. Parts that belong behind or in front of an effect's main
// sprite use this value minus or plus 1.
constexpr int kEffectOrder = 10;
const Vector3 kOne{1, 1, 1};

// Adds the visible part as a child, so the root can keep its own scale. The child's name matters:
// the clips of the jam bottle address it by the path "Body". The renderer is returned for callers
// that need the child, as the crows do.
SpriteRenderer* BodySprite(GameObject* root, const std::string& sprite, Vector3 scale = kOne) {
    auto* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalScale(scale);
    auto* renderer = body->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingOrder(kObstacleOrder);
    return renderer;
}

template <typename T>
T* Block(GameObject* root, IBlockType kind) {
    // The kind is set right after the component is added, before the builder returns the object. T
    // has to be a component with a blockType field.
    T* block = root->AddComponent<T>();
    block->blockType = kind;
    return block;
}

// An effect object with one sprite child "Sprite" on the effect layer; the clip (if any) plays
// on that child each time the object is handed out.
GameObject* SpriteEffect(const std::string& name, Transform* parent, const std::string& sprite,
                         std::shared_ptr<AnimationClip> clip = nullptr, Vector3 scale = kOne) {
    auto* root = GameObject::Create(name, parent);
    auto* child = GameObject::Create("Sprite", root->transform());
    // A clip with scale keys writes over this scale on the same child. Builders that use Squash or
    // FadeOut therefore put the size into the clip, and only clips without scale keys rely on this
    // argument.
    child->transform()->SetLocalScale(scale);
    EffectSprite(child, sprite, kEffectOrder);
    if (clip) PlayOnSpawn(child, std::move(clip));
    return root;
}

// A clip that squashes and stretches its object round a rest scale and ends at rest.
std::shared_ptr<AnimationClip> Squash(const char* name, float length, bool loop, float rest = 1, float amount = 0.15f) {
    auto clip = Clip(name, length, loop);
    // With rest 0.9, amount 0.12 and length 0.3 the object is 1.008 wide and 0.792 high at 0.09 s,
    // then 0.835 wide and 0.965 high at 0.195 s. The second swing has 60% of the first one's
    // strength. First and last key are equal, so a looping clip joins without a jump.
    clip->AddScaleKey("", 0, {rest, rest, 1});
    clip->AddScaleKey("", length * 0.3f, {rest * (1 + amount), rest * (1 - amount), 1});
    clip->AddScaleKey("", length * 0.65f, {rest * (1 - amount * 0.6f), rest * (1 + amount * 0.6f), 1});
    clip->AddScaleKey("", length, {rest, rest, 1});
    return clip;
}

// A clip that wobbles its object about z and, when it does not loop, fades it out at the end.
std::shared_ptr<AnimationClip> Wobble(const char* name, float length, bool loop, float angle) {
    auto clip = Clip(name, length, loop);
    // The swing peaks at a quarter of the length and at three quarters on the other side: length
    // 1.2 and angle 5 give 5 degrees at 0.3 s and -5 at 0.9 s. Both ends are at 0, so a loop runs
    // on smoothly.
    clip->AddRotationKey("", 0, 0);
    clip->AddRotationKey("", length * 0.25f, angle);
    clip->AddRotationKey("", length * 0.75f, -angle);
    clip->AddRotationKey("", length, 0);
    return clip;
}

// Scales from one size to another over the whole length but stays opaque for the first 60%: with
// length 0.8 the fade starts at 0.48 s. The last key has alpha 0, so nothing shows when the clip
// ends.
std::shared_ptr<AnimationClip> FadeOut(const char* name, float length, Vector3 from, Vector3 to) {
    auto clip = Clip(name, length, false);
    clip->AddScaleKey("", 0, from);
    clip->AddScaleKey("", length, to);
    clip->AddColorKey("", 0, Color::white());
    clip->AddColorKey("", length * 0.6f, Color::white());
    clip->AddColorKey("", length, Color(1, 1, 1, 0));
    return clip;
}

// ---- crows -------------------------------------------------------------------------------

void RegisterCrows() {
    // The crows stand facing left; the move turns their body to the side they hop to.
    RegisterCatalogueTemplate("Eff_Crow_idle", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_Crow_idle", parent);
        SpriteRenderer* body = BodySprite(root, "crow", {0.9f, 0.9f, 0.9f});
        Crow* crow = Block<Crow>(root, IBlockType::Crow);
        // Must agree with the way the sprite faces, as the direction is the starting point for
        // later turns.
        crow->dir = Side::Left;
        // Points at the child and not at the root, so hiding it leaves the crow's own object
        // active.
        crow->ObjHide = body->gameObject();
        return root;
    });
    RegisterCatalogueTemplate("Eff_MC_idle", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_MC_idle", parent);
        SpriteRenderer* body = BodySprite(root, "crow_magical", {0.8f, 0.8f, 0.8f});
        // Built like the plain crow, but with its own component, kind and a slightly smaller body.
        MagicalCrow* crow = Block<MagicalCrow>(root, IBlockType::MagicalCrow);
        crow->dir = Side::Left;
        crow->ObjHide = body->gameObject();
        return root;
    });
    struct Flyer {
        const char* name;
        const char* sprite;
        float scale;
    };
    // The hop: the bird flaps its way over (the object itself is moved by the crow).
    for (Flyer f : {Flyer{"Eff_Crow_move", "crow", 0.9f}, Flyer{"Eff_MC_move", "crow_magical", 0.8f}})
        TemplateRegistry::Register(f.name, [f](Transform* parent) {
            // The clip lifts the sprite by 22 at the middle of the hop and brings it back to 0, so
            // it adds height only and leaves the travel to the root. It has no scale key, which is
            // why the size is handed to SpriteEffect separately.
            auto clip = Clip("Hop", 0.583f, false);
            clip->AddPositionKey("", 0, {0, 0, 0});
            clip->AddPositionKey("", 0.29f, {0, 22, 0});
            clip->AddPositionKey("", 0.583f, {0, 0, 0});
            clip->AddRotationKey("", 0, 0);
            clip->AddRotationKey("", 0.15f, 10);
            clip->AddRotationKey("", 0.45f, -6);
            clip->AddRotationKey("", 0.583f, 0);
            return SpriteEffect(f.name, parent, f.sprite, clip, {f.scale, f.scale, f.scale});
        });
    // Hit: feathers burst off and a flash.
    for (auto [name, tint] : {std::pair{"Eff_Crow_attack", Color::FromBytes(0x37, 0x47, 0x4F)},
                              std::pair{"Eff_MC_attack", Color::FromBytes(0x7E, 0x57, 0xC2)}})
        TemplateRegistry::Register(name, [name = name, tint = tint](Transform* parent) {
            auto* root = GameObject::Create(name, parent);
            auto* flash = GameObject::Create("Flash", root->transform());
            EffectSprite(flash, "ring", kEffectOrder);
            // The ring grows from 0.3 to 1.3 in 0.4 s while the burst runs slightly longer, 0.55
            // s, so the feathers outlast the flash.
            Flash(flash, {0.3f, 0.3f, 1}, {1.3f, 1.3f, 1}, Color::white(), 0.4f);
            Burst(root, tint, 16, {150, 320}, {12, 22}, 0.55f);
            return root;
        });
    // The removal object: the crow itself, flown to its goal icon.
    TemplateRegistry::Register("Eff_Crow_remove", [](Transform* parent) {
        // The size 0.9 goes in as the rest scale of the looping flap, to match the body of the
        // idle crow. The loop has no end of its own, so the flight can take any time.
        return SpriteEffect("Eff_Crow_remove", parent, "crow", Squash("Flap", 0.3f, true, 0.9f, 0.12f));
    });
    TemplateRegistry::Register("Eff_MC_remove", [](Transform* parent) {
        return SpriteEffect("Eff_MC_remove", parent, "crow_magical", Squash("Flap", 0.3f, true, 0.8f, 0.12f));
    });
    // The magical crow's attack: it rears up with a glow, then the zap lands on the special piece.
    TemplateRegistry::Register("Eff_MC_hit", [](Transform* parent) {
        // The cast lasts 1.117 s and the glow below 1.1 s, so the two end nearly together; a
        // change to one length calls for the other.
        auto* root = SpriteEffect("Eff_MC_hit", parent, "crow_magical", Wobble("Cast", 1.117f, false, 14));
        auto* glow = GameObject::Create("Glow", root->transform());
        // One order below the crow, so the glow shines from behind it.
        EffectSprite(glow, "glow", kEffectOrder - 1);
        Flash(glow, {0.6f, 0.6f, 1}, {1.6f, 1.6f, 1}, Color::FromBytes(0xB3, 0x88, 0xFF), 1.1f);
        return root;
    });
    TemplateRegistry::Register("Eff_MC_magic", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_MC_magic", parent);
        auto* ring = GameObject::Create("Ring", root->transform());
        EffectSprite(ring, "ring", kEffectOrder);
        // The effect at the struck piece: a ring that opens from 0.2 to 1.4 in 0.6 s, with a burst
        // of the same duration.
        Flash(ring, {0.2f, 0.2f, 1}, {1.4f, 1.4f, 1}, Color::FromBytes(0xB3, 0x88, 0xFF), 0.6f);
        Burst(root, Color::FromBytes(0xE1, 0xBE, 0xFF), 20, {120, 300}, {10, 22}, 0.6f);
        return root;
    });
}

// ---- slimes ------------------------------------------------------------------------------

void RegisterSlimes() {
    RegisterCatalogueTemplate("Obstacle_Slime_body_idle", [](Transform* parent) {
        auto* root = GameObject::Create("Obstacle_Slime_body_idle", parent);
        BodySprite(root, "slime_body");
        // The parent and the child slime differ in component, kind and sprite; neither gets an
        // animation here, as their movements are separate effect objects.
        Block<GreenSlimeParent>(root, IBlockType::GreenSlime);
        return root;
    });
    RegisterCatalogueTemplate("Obstacle_Slime_idle", [](Transform* parent) {
        auto* root = GameObject::Create("Obstacle_Slime_idle", parent);
        BodySprite(root, "slime_goo");
        Block<GreenSlimeChild>(root, IBlockType::GreenSlimeChild);
        return root;
    });
    RegisterEffectTemplate("Obstacle_Slime_body_breed", [](Transform* parent) {
        // The root's own name is shorter than the registered name; lookups go by the registered
        // one.
        return SpriteEffect("SlimeBreed", parent, "slime_body", Squash("Breed", 1.217f, false, 1, 0.2f));
    });
    RegisterEffectTemplate("Eff_slime_pop", [](Transform* parent) {
        // The goo swells to 1.4 and fades within 0.4 s, while its burst goes on to 0.7 s.
        auto* root = SpriteEffect("SlimePop", parent, "slime_goo", FadeOut("Pop", 0.4f, kOne, {1.4f, 1.4f, 1}));
        Burst(root, Color::FromBytes(0x66, 0xCC, 0x33), 18, {140, 300}, {12, 24}, 0.7f);
        return root;
    });
    // Growth toward a side (top, bottom, right, left): goo stretches out of the source, then a blob
    // travels one cell that way.
    const char* sides[] = {"T", "B", "R", "L"};
    // Runs parallel to sides: entry i of both belongs to the same direction, with 68 as the length
    // of one cell. A new order in one needs the same order in the other.
    const Vector3 steps[] = {{0, 68, 0}, {0, -68, 0}, {68, 0, 0}, {-68, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const std::string start = std::string("Eff_slime_breed_start_") + sides[i];
        const std::string end = std::string("Eff_slime_breed_end_") + sides[i];
        const Vector3 step = steps[i];
        // The name and the step are copied into the builder, as both are locals of one loop pass.
        RegisterEffectTemplate(start, [start, step](Transform* parent) {
            auto clip = Clip("Stretch", 0.667f, false);
            clip->AddPositionKey("", 0, {0, 0, 0});
            // The goo shifts only 35% of a cell while it stretches, so it still touches its
            // source: toward the right it ends at x = 23.8.
            clip->AddPositionKey("", 0.667f, step * 0.35f);
            // A step without an x part goes up or down, so the goo is drawn long in y (0.8 by
            // 1.5); otherwise it is drawn long in x (1.5 by 0.8).
            const bool vertical = step.x == 0;
            clip->AddScaleKey("", 0, kOne);
            clip->AddScaleKey("", 0.667f, vertical ? Vector3{0.8f, 1.5f, 1} : Vector3{1.5f, 0.8f, 1});
            return SpriteEffect(start, parent, "slime_goo", clip);
        });
        RegisterEffectTemplate(end, [end, step](Transform* parent) {
            auto clip = Clip("Travel", 0.833f, false);
            clip->AddPositionKey("", 0, {0, 0, 0});
            // The blob arrives after 0.667 s at full size, having started at half size. It then
            // rests on the target cell for the last 0.166 s and fades there, so travel and fade
            // never overlap.
            clip->AddPositionKey("", 0.667f, step);
            clip->AddScaleKey("", 0, {0.5f, 0.5f, 1});
            clip->AddScaleKey("", 0.667f, kOne);
            clip->AddColorKey("", 0, Color::white());
            clip->AddColorKey("", 0.667f, Color::white());
            clip->AddColorKey("", 0.833f, Color(1, 1, 1, 0));
            return SpriteEffect(end, parent, "slime_goo", clip);
        });
    }
    RegisterEffectTemplate("Obstacle_Slime_death_start", [](Transform* parent) {
        auto clip = Clip("Die", 0.417f, false);
        clip->AddScaleKey("", 0, kOne);
        clip->AddScaleKey("", 0.2f, {1.25f, 0.7f, 1});
        // The clip does not return to rest: the body stays slightly flattened, at 1.05 by 0.85.
        clip->AddScaleKey("", 0.417f, {1.05f, 0.85f, 1});
        auto* root = SpriteEffect("SlimeDeathStart", parent, "slime_dead", clip);
        Burst(root, Color::FromBytes(0x7D, 0x8F, 0x6A), 14, {120, 260}, {10, 20}, 0.5f);
        return root;
    });
    RegisterEffectTemplate("Obstacle_Slime_death_loop", [](Transform* parent) {
        // A swing of only 3% over two seconds, so the dead slime is almost still while this loop
        // lasts.
        return SpriteEffect("SlimeDeathLoop", parent, "slime_dead", Squash("Still", 2.0f, true, 1.0f, 0.03f));
    });
    RegisterEffectTemplate("Obstacle_Slime_stun_start", [](Transform* parent) {
        return SpriteEffect("SlimeStunStart", parent, "slime_body", Squash("Hit", 0.167f, false, 1, 0.25f));
    });
    RegisterEffectTemplate("Obstacle_Slime_stun_loop", [](Transform* parent) {
        auto* root = SpriteEffect("SlimeStunLoop", parent, "slime_body", Wobble("Dizzy", 1.0f, true, 6));
        // Child 0 is the "Sprite" that SpriteEffect created first; the stars are added later and
        // do not shift it. The grey tint lasts because the wobble has no colour keys.
        if (auto* r = root->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>())
            r->SetColor(Color(0.75f, 0.8f, 0.75f, 1));
        auto* stars = GameObject::Create("Stars", root->transform());
        stars->transform()->SetLocalPosition({0, 34, 0});
        EffectSprite(stars, "stun_stars", kEffectOrder + 1);
        // The stars swing on a clip of their own, from 0 to 12 degrees and back each second,
        // independent of the body's wobble below them.
        auto spin = Clip("Spin", 1.0f, true);
        spin->AddRotationKey("", 0, 0);
        spin->AddRotationKey("", 0.5f, 12);
        spin->AddRotationKey("", 1.0f, 0);
        PlayOnSpawn(stars, spin);
        return root;
    });
    RegisterEffectTemplate("Obstacle_Slime_stun_end", [](Transform* parent) {
        return SpriteEffect("SlimeStunEnd", parent, "slime_body", Squash("Recover", 0.333f, false, 1, 0.2f));
    });
}

// ---- jam bottles -------------------------------------------------------------------------

// The bottle's animator: its fill rises with each "InputJam"; "ExplodeJam" shows it full and
// shaking until "EndWating" tips it out; it then stands empty again.
std::shared_ptr<AnimatorController> BottleController(int c) {
    // c is used as an index without a check, so it must be one of the colours 0 to 5.
    const std::string colour = ContentArt::pieceColors()[static_cast<std::size_t>(c)];
    // Makes the clip for fill level n: it sets the sprite of that level and lets the bottle jump
    // from a squashed shape back to rest. It captures by reference, which is fine because it is
    // called only inside this function.
    auto fill = [&](int n, const char* name) {
        auto clip = Clip(name, 0.25f, false);
        clip->AddSpriteKey("Body", 0, ContentArt::Get("jam_" + colour + "_" + std::to_string(n)));
        clip->AddScaleKey("Body", 0, {1.12f, 0.9f, 1});
        clip->AddScaleKey("Body", 0.25f, kOne);
        return clip;
    };
    // Level 3 is the full bottle; it loops and shakes 7 degrees to each side until another trigger
    // ends the state.
    auto full = Clip("Full", 0.4f, true);
    full->AddSpriteKey("Body", 0, ContentArt::Get("jam_" + colour + "_3"));
    for (auto [t, a] : {std::pair{0.0f, 0.0f}, {0.1f, 7.0f}, {0.3f, -7.0f}, {0.4f, 0.0f}})
        full->AddRotationKey("Body", t, a);
    auto spew = Clip("Spew", 0.6f, false);
    spew->AddSpriteKey("Body", 0, ContentArt::Get("jam_" + colour + "_3"));
    // The sprite changes from full to empty at 0.3 s, between the tilt to 30 degrees at 0.2 s and
    // the swing back to -10 at 0.4 s. The tilt must end at 0, since the fill clips have no
    // rotation keys.
    spew->AddSpriteKey("Body", 0.3f, ContentArt::Get("jam_" + colour + "_0"));
    for (auto [t, a] : {std::pair{0.0f, 0.0f}, {0.2f, 30.0f}, {0.4f, -10.0f}, {0.6f, 0.0f}})
        spew->AddRotationKey("Body", t, a);
    auto c2 = std::make_shared<AnimatorController>("JamBottle");
    c2->AddState("Fill0", fill(0, "Fill0"));
    c2->AddState("Fill1", fill(1, "Fill1"));
    c2->AddState("Fill2", fill(2, "Fill2"));
    c2->AddState("Full", full);
    c2->AddState("Spew", spew);
    c2->AddParameter("InputJam", AnimatorControllerParameterType::Trigger);
    c2->AddParameter("ExplodeJam", AnimatorControllerParameterType::Trigger);
    // Triggers are found by their text, so this spelling has to stay equal to the one in the
    // transition below and in whatever sets it.
    c2->AddParameter("EndWating", AnimatorControllerParameterType::Trigger);
    // Works from every state, so a bottle can be made full at once without passing the levels in
    // between.
    c2->AddAnyStateTransition("Full").If("ExplodeJam");
    // Three "InputJam" triggers lead from empty to full: Fill0, Fill1, Fill2, Full. A full bottle
    // has no further step for this trigger.
    c2->AddTransition("Fill0", "Fill1").If("InputJam");
    c2->AddTransition("Fill1", "Fill2").If("InputJam");
    c2->AddTransition("Fill2", "Full").If("InputJam");
    c2->AddTransition("Full", "Spew").If("EndWating");
    // Needs no trigger: once the spew clip has played through, the bottle is back at Fill0 and can
    // be filled again.
    c2->AddTransition("Spew", "Fill0").ExitTime(1);
    return c2;
}

void RegisterJamBottles() {
    const auto& colours = ContentArt::pieceColors();
    for (int c = 0; c < 6; ++c) {
        const std::string name = std::string("Eff_jam_") + PoolSpawn::colourLetters[static_cast<std::size_t>(c)];
        RegisterCatalogueTemplate(name, [name, c](Transform* parent) {
            auto* root = GameObject::Create(name, parent);
            BodySprite(root, "jam_" + ContentArt::pieceColors()[static_cast<std::size_t>(c)] + "_0");
            // The animator sits on the root while the sprite is on the child, so its clips need
            // the path "Body".
            root->AddComponent<Animator>()->SetController(BottleController(c));
            // The six bottle kinds must be consecutive in IBlockType, starting at 3 and in colour
            // order: colour 2 becomes kind 5 and spews candy 2.
            Block<CandyFactory>(root, static_cast<IBlockType>(3 + c))->SpewCandyID = c;
            return root;
        });
        // The drops and splashes of each colour; the purple ones keep the names of their table.
        const std::string colour = colours[static_cast<std::size_t>(c)];
        // The word is used for the template name only, the sprite keeps the piece colour. The
        // result has to equal the jam list in SpawnStringEffect.cpp: colour 2 is "lemon" and
        // colour 5 is "yellow" there as well.
        const std::string word = c == 5 ? "yellow" : c == 2 ? "lemon" : colour;
        const std::string shoot = "Eff_jam_" + word + "_attack", spread = "Eff_jam_" + word + "_damage";
        RegisterEffectTemplate(shoot, [shoot, colour](Transform* parent) {
            // A drop in flight at rest size 0.6; it loops, so it suits a flight of any length.
            return SpriteEffect(shoot, parent, "jam_drop_" + colour, Squash("Wobble", 0.3f, true, 0.6f, 0.1f));
        });
        RegisterEffectTemplate(spread, [spread, c, colour](Transform* parent) {
            auto* root = SpriteEffect(spread, parent, "jam_drop_" + colour,
                                      FadeOut("Splat", 0.8f, {0.9f, 0.5f, 1}, {1.5f, 0.7f, 1}));
            Burst(root, Vivid(c), 16, {120, 280}, {12, 22}, 0.7f);
            return root;
        });
    }
}

// ---- pastry bags ---------------------------------------------------------------------------

void RegisterPastryBags() {
    RegisterCatalogueTemplate("Obstacle_pastrybag_idle", [](Transform* parent) {
        auto* root = GameObject::Create("Obstacle_pastrybag_idle", parent);
        BodySprite(root, "pastry_bag");
        // The idle bag is a plain sprite; its squeeze, damage and stun are the separate effects
        // below.
        Block<PastryBag>(root, IBlockType::PastryBag);
        return root;
    });
    RegisterEffectTemplate("Obstacle_pastrybag_action", [](Transform* parent) {
        // The bag squeezes, squirts, and relaxes.
        auto clip = Clip("Squeeze", 1.667f, false);
        // Narrow and tall at 0.4 s, wide and short at 0.56 s, at rest by 0.9 s. The lean of -12
        // degrees peaks together with the squeeze, so both keys should move together.
        clip->AddScaleKey("", 0, kOne);
        clip->AddScaleKey("", 0.4f, {0.8f, 1.15f, 1});
        clip->AddScaleKey("", 0.56f, {1.15f, 0.85f, 1});
        clip->AddScaleKey("", 0.9f, kOne);
        clip->AddRotationKey("", 0, 0);
        clip->AddRotationKey("", 0.4f, -12);
        clip->AddRotationKey("", 0.9f, 0);
        clip->AddColorKey("", 0, Color::white());
        // The relaxed bag stays fully visible until 1.2 s and only then fades, over the last 0.467
        // s.
        clip->AddColorKey("", 1.2f, Color::white());
        clip->AddColorKey("", 1.667f, Color(1, 1, 1, 0));
        return SpriteEffect("PastryBagAction", parent, "pastry_bag", clip);
    });
    RegisterEffectTemplate("Obstacle_pastrybag_damaged", [](Transform* parent) {
        auto* root =
            SpriteEffect("PastryBagDamaged", parent, "pastry_bag", FadeOut("Burst", 0.833f, kOne, {1.3f, 0.6f, 1}));
        Burst(root, Color::FromBytes(0x6D, 0x4C, 0x41), 20, {140, 300}, {12, 24}, 0.7f);
        return root;
    });
    RegisterEffectTemplate("Obstacle_pastrybag_crushed", [](Transform* parent) {
        // No clip is given, so this one stands still and does not fade or end by itself.
        return SpriteEffect("PastryBagCrushed", parent, "pastry_bag_crushed");
    });
    RegisterEffectTemplate("Eff_chocolate_drop", [](Transform* parent) {
        return SpriteEffect("ChocolateDrop", parent, "chocolate_drop", Squash("Wobble", 0.3f, true, 0.55f, 0.1f));
    });
    // The drop setting into a jail round the piece it landed on.
    RegisterEffectTemplate("Obstacle_chocolatejail_make", [](Transform* parent) {
        auto* root = GameObject::Create("ChocolateJailMake", parent);
        auto* ring = GameObject::Create("Ring", root->transform());
        // Raises the ring by half a cell (34 of 68), so it does not sit at the root's origin.
        ring->transform()->SetLocalPosition({0, 34, 0});
        EffectSprite(ring, "ring", kEffectOrder);
        // Runs the other way from the crow's rings: it shrinks from 1.4 to 0.5 and so closes in on
        // the piece instead of spreading out.
        Flash(ring, {1.4f, 1.4f, 1}, {0.5f, 0.5f, 1}, Color::FromBytes(0x8D, 0x5B, 0x3E), 1.0f);
        Burst(root, Color::FromBytes(0x6D, 0x4C, 0x41), 14, {60, 160}, {10, 18}, 0.6f);
        return root;
    });
    RegisterEffectTemplate("Obstacle_pastrybag_stun_start", [](Transform* parent) {
        // The wobble is stronger and shorter than in the loop that follows it: 18 degrees in 0.583
        // s against 5 in 1.2 s.
        return SpriteEffect("PastryBagStunStart", parent, "pastry_bag", Wobble("Hit", 0.583f, false, 18));
    });
    RegisterEffectTemplate("Obstacle_pastrybag_stun_loop", [](Transform* parent) {
        auto* root = SpriteEffect("PastryBagStunLoop", parent, "pastry_bag", Wobble("Dizzy", 1.2f, true, 5));
        // As with the slime, child 0 is the bag's sprite, and its wobble leaves the grey tint
        // alone.
        if (auto* r = root->transform()->GetChild(0)->gameObject()->GetComponent<SpriteRenderer>())
            r->SetColor(Color(0.8f, 0.8f, 0.8f, 1));
        auto* stars = GameObject::Create("Stars", root->transform());
        stars->transform()->SetLocalPosition({0, 36, 0});
        // One order above the bag, so the stars are not hidden by it; here they get no clip and
        // stand still.
        EffectSprite(stars, "stun_stars", kEffectOrder + 1);
        return root;
    });
    RegisterEffectTemplate("Obstacle_pastrybag_stun_end", [](Transform* parent) {
        return SpriteEffect("PastryBagStunEnd", parent, "pastry_bag", Squash("Recover", 0.15f, false, 1, 0.15f));
    });
}
}  // namespace

// The four groups share no state, so their order does not matter, but the call has to come before
// anything asks for one of these templates by name.
void RegisterActingObstacleTemplates() {
    RegisterCrows();
    RegisterSlimes();
    RegisterJamBottles();
    RegisterPastryBags();
}

}  // namespace content
