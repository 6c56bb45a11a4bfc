/*
 * Fills the template registry with builders for the board's obstacles, walls and tunnels and for
 * the effects shown when they break or are collected. Board objects go through Catalogue, which
 * also records their names for ObstacleCatalogueNames; the effects built here are registered
 * without entering that list. Nothing is drawn at registration: a builder runs later with a
 * parent, creates the object and its children, and attaches the component or animator. Animation
 * clips find children by name ("Body", "Falling", "Crumbs"), so builders and controllers must
 * agree on those names. RegisterObstacleTemplates runs the whole setup once.
 */
#include "content/ObstacleTemplates.h"

#include <array>
#include <functional>
#include <string>

#include "board/Wall.h"
#include "content/ActingObstacleTemplates.h"
#include "content/EffectParts.h"
#include "content/PieceTemplates.h"
#include "content/art/ChainArt.h"
#include "content/art/ContentArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crunky.h"
#include "pieces/Dig.h"
#include "pieces/DigBlank.h"
#include "pieces/MilkCarton.h"
#include "pieces/NumberChocolateBlock.h"
#include "pieces/Pocket.h"
#include "pieces/RescueFriend.h"
#include "pieces/Ribbon.h"
#include "pieces/SpriteDrink.h"
#include "pieces/Yarn.h"

namespace content {
namespace {
using namespace engine;

// The letter at index c is joined with the colour at index c of ContentArt::pieceColors() when the
// drinks are registered, so the two lists must keep the same order.
constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
// Obstacles draw over the pieces they hold; walls and tunnel tubes over both.
constexpr int kObstacleOrder = 1;
constexpr int kTunnelOrder = 3;
constexpr int kWallOrder = 4;
// The template of the jail's crush effect, kept in the "GamePlaying" pool.
constexpr const char* kJailCrush = "ChocolateJailCrush";

// A local static is constructed on the first call, so the list exists whichever registration comes
// first. Names stand in order of registration.
std::vector<std::string>& CatalogueNames() {
    static std::vector<std::string> names;
    return names;
}

// The name is appended without a look for duplicates, so cataloguing one name twice lists it
// twice. Register a template directly with TemplateRegistry when it should stay out of the list.
void Catalogue(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    CatalogueNames().push_back(name);
}

// The drawn child "Body" of an obstacle; a kind that holds a piece lets it show through.
SpriteRenderer* Body(GameObject* root, const std::string& sprite) {
    // The cracker and dig clips address this child as "Body"; under another name their sprite,
    // rotation, scale and colour keys would no longer match it.
    auto* body = GameObject::Create("Body", root->transform());
    auto* renderer = body->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingOrder(kObstacleOrder);
    return renderer;
}

// Builds the fallback sprite name from kind and level: Tile(39, 1) gives "obstacle_39_1".
std::string Tile(int kind, int level) {
    return Format("obstacle_{0}_{1}", kind, level);
}

// An obstacle object of component T drawn as sprite (the generic tile of its kind and level when
// empty); set gets the component to fill in what the template sets.
template <typename T>
void Obstacle(const std::string& name, int kind, int level, std::function<void(T*, SpriteRenderer*)> set = {},
              const std::string& sprite = {}) {
    // The builder runs after this call has returned, so it captures the name, numbers, sprite and
    // set function by value.
    Catalogue(name, [=](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        SpriteRenderer* body = Body(root, sprite.empty() ? Tile(kind, level) : sprite);
        T* block = root->AddComponent<T>();
        // The kind must be the number of the wanted IBlockType entry; the cast takes any int
        // without checking it.
        block->blockType = static_cast<IBlockType>(kind);
        // Runs last, when the body has its sprite and the component its blockType, so set can read
        // the body's sprite, reach the root through the component and add further children. An
        // empty set is skipped.
        if (set) set(block, body);
        return root;
    });
}

// The cracker's animator: it stands at its level, and each "SetLevelDown" shows one layer fewer
// while the lost layer drops off and fades (the child "Falling").
std::shared_ptr<AnimatorController> CrunkyController(int level) {
    auto c = std::make_shared<AnimatorController>("Crunky" + std::to_string(level));
    c->AddParameter("SetLevelDown", AnimatorControllerParameterType::Trigger);
    auto stand = Clip("Stand", 0.1f, false);
    stand->AddSpriteKey("Body", 0, ContentArt::Get("crunky_" + std::to_string(level)));
    // The falling layer stays hidden while the cracker stands; a crack state switches it on.
    stand->AddActiveKey("Falling", 0, false);
    c->AddState("Stand", stand);
    c->SetDefaultState("Stand");
    std::string from = "Stand";
    // Counts the layers that remain after each hit. For level 3 the states are Crack2, Crack1 and
    // Crack0: Crack2 puts crunky_2 on the body and lets crunky_3 fall, and Crack0 lets crunky_1
    // fall.
    for (int left = level - 1; left >= 0; --left) {
        const std::string state = "Crack" + std::to_string(left);
        auto crack = Clip(state.c_str(), 0.4f, false);
        // At zero there is no smaller layer to show, so Crack0 has no sprite key for the body.
        if (left > 0) crack->AddSpriteKey("Body", 0, ContentArt::Get("crunky_" + std::to_string(left)));
        crack->AddActiveKey("Falling", 0, true);
        crack->AddSpriteKey("Falling", 0, ContentArt::Get("crunky_" + std::to_string(left + 1)));
        // The keys at time 0 put the slab back at the centre with alpha 0.9. Without them the next
        // crack would start from the lowered, faded slab the last one left behind.
        crack->AddPositionKey("Falling", 0, {0, 0, 0});
        crack->AddPositionKey("Falling", 0.4f, {0, -22, 0});
        crack->AddColorKey("Falling", 0, Color(1, 1, 1, 0.9f));
        crack->AddColorKey("Falling", 0.4f, Color(1, 1, 1, 0));
        crack->AddActiveKey("Falling", 0.4f, false);
        // A shake that dies down, 7, -6, then 3 degrees, and ends at 0 so that the body stands
        // upright when the clip is over.
        for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {0.08f, 7.0f}, {0.16f, -6.0f}, {0.26f, 3.0f}, {0.4f, 0.0f}})
            crack->AddRotationKey("Body", t, angle);
        c->AddState(state, crack);
        // The states form a chain in which each link waits for "SetLevelDown": a level 3 cracker
        // goes Stand, Crack2, Crack1, Crack0. There is no way back, so a fresh cracker has to
        // begin in Stand.
        c->AddTransition(from, state).If("SetLevelDown");
        from = state;
    }
    return c;
}

// The dig block's animator: it stands at its level; "SetLevelDown" plays the crack of the level it
// loses (the states "Obstacle_D_normal_lv<n>", "_Candy" for a candy block) and stands at the next;
// "SetSkip" during a crack goes straight on to the level after; the last level breaks the earth
// away from what it holds.
std::shared_ptr<AnimatorController> DigController(const std::string& content, int level) {
    // For level 3 the normal path is Stand3, the lv3 crack, Stand2, the lv2 crack, Stand1, Break.
    // A "SetSkip" in the lv3 crack leads to Stand1, and one in the lv2 crack leads to Break.
    auto c = std::make_shared<AnimatorController>("Dig_" + content + std::to_string(level));
    for (const char* trigger : {"SetLevelDown", "SetSkip", "SetLevelDownComplete"})
        c->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    const std::string suffix = content == "candy" ? "_Candy" : "";
    const auto stand = [&](int n) { return "Stand" + std::to_string(n); };
    // The standing states and Break are added before the cracks, whose transitions point up to two
    // levels ahead.
    for (int n = level; n >= 1; --n) {
        auto clip = Clip(stand(n).c_str(), 0.1f, false);
        clip->AddSpriteKey("Body", 0, ContentArt::Get(Format("dig_{0}_{1}", content, n)));
        // Entering a standing state also puts away the crumbs that the crack before it switched
        // on.
        clip->AddActiveKey("Crumbs", 0, false);
        c->AddState(stand(n), clip);
    }
    // The end state, with no transition out of it: the body swells to 1.25 and fades to nothing in
    // 0.45 while the crumbs fly.
    auto broken = Clip("Break", 0.45f, false);
    broken->AddActiveKey("Crumbs", 0, true);
    broken->AddScaleKey("Body", 0, {1, 1, 1});
    broken->AddScaleKey("Body", 0.45f, {1.25f, 1.25f, 1});
    broken->AddColorKey("Body", 0, Color::white());
    broken->AddColorKey("Body", 0.45f, Color(1, 1, 1, 0));
    c->AddState("Break", broken);
    c->SetDefaultState(stand(level));
    // Stops at 2 because level 1 has no crack clip of its own; its hit leads straight from Stand1
    // to Break, by the transition added after the loop.
    for (int n = level; n >= 2; --n) {
        const std::string crack = "Obstacle_D_normal_lv" + std::to_string(n) + suffix;
        auto clip = Clip(crack.c_str(), 0.35f, false);
        // The crack shows the lower level's picture from its first moment, so the standing state
        // that follows brings no visible jump.
        clip->AddSpriteKey("Body", 0, ContentArt::Get(Format("dig_{0}_{1}", content, n - 1)));
        clip->AddActiveKey("Crumbs", 0, true);
        for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {0.07f, 6.0f}, {0.14f, -5.0f}, {0.24f, 2.0f}, {0.35f, 0.0f}})
            clip->AddRotationKey("Body", t, angle);
        c->AddState(crack, clip);
        c->AddTransition(stand(n), crack).If("SetLevelDown");
        // Exit time 1 lets the crack play to its end before the block stands at the next level,
        // unless "SetSkip" takes it out sooner.
        c->AddTransition(crack, stand(n - 1)).ExitTime(1);
        // With n = 3 the target is Stand1. With n = 2 there is no standing level left to skip to,
        // so the target is Break.
        c->AddTransition(crack, n - 2 >= 1 ? stand(n - 2) : "Break").If("SetSkip");
    }
    c->AddTransition(stand(1), "Break").If("SetLevelDown");
    return c;
}

// The clods a dig block sheds and its animator.
void AddDigCrack(GameObject* root, const std::string& content, int level) {
    // The child must be called "Crumbs", the name the dig clips switch on and off. It starts
    // inactive so that the clods do not fly when the block is created.
    auto* crumbs = GameObject::Create("Crumbs", root->transform());
    Burst(crumbs, Color::white(), 8, {60, 150}, {10, 16}, 0.45f)->SetSprite(ContentArt::Get("dig_clod"));
    crumbs->SetActive(false);
    root->AddComponent<Animator>()->SetController(DigController(content, level));
}

// A catalogue object that is one sprite of the obstacle layer.
void SpriteObject(const std::string& name, const std::string& sprite, int order) {
    // Goes through Catalogue, so these names are listed among the obstacles although the object
    // carries no obstacle component.
    Catalogue(name, [=](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        auto* renderer = root->AddComponent<SpriteRenderer>();
        renderer->SetSprite(ContentArt::Get(sprite));
        renderer->SetSortingOrder(order);
        return root;
    });
}

// Yarn pieces, their threads and buttons, and the ribbon knots.
void RegisterYarnAndRibbon() {
    // Built by hand rather than by Obstacle<T>, because the picture hangs on a child called "Ball"
    // instead of "Body".
    Catalogue("Yarn", [](Transform* parent) {
        auto* root = GameObject::Create("Yarn", parent);
        auto* ball = GameObject::Create("Ball", root->transform());
        auto* renderer = ball->AddComponent<SpriteRenderer>();
        renderer->SetSprite(ContentArt::Get("yarn_ball"));
        renderer->SetSortingOrder(kObstacleOrder);
        root->AddComponent<Yarn>()->blockType = IBlockType::Yarn;
        return root;
    });
    SpriteObject("YarnImg", "yarn_thread", kObstacleOrder);
    for (int n = 1; n <= 3; ++n) {
        // Buttons and knots are drawn at order 2: over threads and other obstacles at 1, still
        // under tunnels at 3 and walls at 4.
        SpriteObject(Format("ribbon_0{0}_before", n), "cloth_button_" + std::to_string(n), kObstacleOrder + 1);
        SpriteObject("Obstacle_Knot_" + std::to_string(n), "knot_" + std::to_string(n), kObstacleOrder + 1);
    }
}

// An effect of one sprite that swells and fades, with a burst of glints in its colour.
void SpriteEffect(const std::string& name, const std::string& sprite, Color tint, float length, int sparks) {
    // Everything is captured by value because the effect is built later, when it is asked for. The
    // flash and the glints share one length, so they end together.
    RegisterEffectTemplate(name, [=](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        auto* body = GameObject::Create("Body", root->transform());
        EffectSprite(body, sprite, 5);
        Flash(body, {1, 1, 1}, {1.3f, 1.3f, 1}, tint, length);
        // With a count of 0 the effect has no "Glints" child at all; the short ribbon pieces use
        // this.
        if (sparks > 0) {
            auto* glints = GameObject::Create("Glints", root->transform());
            Burst(glints, tint, sparks, {80, 200}, {8, 14}, length);
        }
        return root;
    });
}

void RegisterChainEffects() {
    const Color pink = Color::FromBytes(0xEC, 0x40, 0x7A), wool = Color::FromBytes(0xE5, 0x73, 0x73),
                cloth = Color::FromBytes(0x5C, 0x6B, 0xC0);
    SpriteEffect("Eff_ribbon_remove_hv", "ribbon_straight", pink, 0.233f, 0);
    SpriteEffect("Eff_ribbon_remove_corner", "ribbon_corner", pink, 0.233f, 0);
    SpriteEffect("Eff_ribbon_remove_corner_reverse", "ribbon_corner", pink, 0.233f, 0);
    SpriteEffect("Eff_ribbon_remove_edge", "ribbon_end", pink, 0.233f, 0);
    SpriteEffect("Eff_ribbon_remove_start", "knot_1", pink, 1.167f, 12);
    SpriteEffect("Eff_ribbon_remove_end", "ribbon_straight", pink, 0.5f, 8);
    SpriteEffect("Eff_ribbon_rolling", "ribbon_roll", Color::white(), 0.233f, 0);
    SpriteEffect("Eff_ribbon_rolling_end", "ribbon_roll", pink, 0.5f, 10);
    // Number 1 runs longer than the others: 1.0 against 0.75 for a knot and 1.5 against 1.0 for a
    // button. Buttons 2 and 3 have a separate "_finish" effect, registered after the loop, with a
    // longer run and more glints.
    for (int n = 1; n <= 3; ++n) {
        SpriteEffect(Format("Eff_knot_remove_hp{0}", n), "knot_" + std::to_string(n), pink, n == 1 ? 1.0f : 0.75f, 8);
        SpriteEffect(Format("Eff_cloth_button_remove_hp{0}", n), "cloth_button_" + std::to_string(n), cloth,
                     n == 1 ? 1.5f : 1.0f, 8);
    }
    SpriteEffect("Eff_cloth_button_remove_hp2_finish", "cloth_button_2", cloth, 1.5f, 14);
    SpriteEffect("Eff_cloth_button_remove_hp3_finish", "cloth_button_3", cloth, 1.433f, 18);
    SpriteEffect("Eff_yarn_remove", "yarn_thread", wool, 0.6f, 6);
    // What a broken dig block throws to its goal (kept in the "GamePlaying" pool).
    const std::pair<const char*, const char*> items[] = {{"Effect_Digging_Collect", "dig_item_candy"},
                                                         {"Effect_Digging_Collect_Treasure_G1", "dig_item_g1"},
                                                         {"Effect_Digging_Collect_Treasure_G2", "dig_item_g2"},
                                                         {"Effect_Digging_Collect_Treasure_G3", "dig_item_g3"}};
    // The init captures copy each pair into strings the builder owns; C++17 does not let a lambda
    // capture structured bindings by their plain names.
    for (const auto& [name, sprite] : items)
        TemplateRegistry::Register(name, [name = std::string(name), sprite = std::string(sprite)](Transform* parent) {
            auto* root = GameObject::Create(name, parent);
            // The layer is set on the root and again on the child, since the child is the object
            // that carries the sprite.
            root->SetLayer(kEffectCameraLayer);
            auto* body = GameObject::Create("Body", root->transform());
            body->SetLayer(kEffectCameraLayer);
            EffectSprite(body, sprite, 40);
            return root;
        });
}

void RegisterObstacles() {
    // The jail gets the name of its crush effect from the same constant under which
    // RegisterEffects registers that effect, so the two cannot drift apart.
    Obstacle<ChocolateJail>(
        "ChocolateJail", 1, 1, [](ChocolateJail* jail, SpriteRenderer*) { jail->PrefabCrushPoolObject = kJailCrush; },
        "jail_bars");
    // The kinds are 9, 10 and 11 for levels 1 to 3.
    for (int n = 1; n <= 3; ++n)
        Obstacle<Crunky>(
            "Obstacle_Crunky_lv" + std::to_string(n), 8 + n, n,
            [n](Crunky* crunky, SpriteRenderer* body) {
                crunky->level = n;
                GameObject* root = crunky->gameObject();
                // The cracker's clips move and fade this child by the name "Falling". It begins
                // hidden with the body's own picture; each crack then gives it the picture of the
                // layer being lost.
                auto* falling = GameObject::Create("Falling", root->transform());
                auto* slab = falling->AddComponent<SpriteRenderer>();
                slab->SetSortingOrder(kObstacleOrder);
                slab->SetSprite(body->sprite());
                falling->SetActive(false);
                root->AddComponent<Animator>()->SetController(CrunkyController(n));
            },
            "crunky_" + std::to_string(n));
    Obstacle<RescueFriend>("Obstacle_gingerman_idle", 15, 1, {}, "rescue_friend");
    // The dig groups: plain, candy and the three surprises, then the treasures, three levels each.
    const char* groups[] = {"Obstacle_D_normal_lv", "Obstacle_D_normal_Candy_lv", "Obstacle_D_Question_b1_lv",
                            "Obstacle_D_Question_b2_lv", "Obstacle_D_Question_b3_lv"};
    // The group number g picks both the template name and the content, so DigContents() needs at
    // least eight entries in the order of the groups: the five named above, then the three
    // treasures.
    const auto& contents = ChainArt::DigContents();
    for (int g = 0; g < 8; ++g)
        for (int n = 1; n <= 3; ++n) {
            const std::string name =
                g < 5 ? groups[g] + std::to_string(n) : Format("Obstacle_D_normal_Treasure_G{0}_lv{1}", g - 4, n);
            // Kinds run in threes, one per level. The first five groups fill 21 to 35 and the
            // treasures 42 to 50. For g = 6 and n = 2 the name is
            // "Obstacle_D_normal_Treasure_G2_lv2" and the kind is 42 + 3 + 1 = 46.
            const int kind = g < 5 ? 21 + 3 * g + n - 1 : 42 + 3 * (g - 5) + n - 1;
            const std::string content = contents[static_cast<std::size_t>(g)];
            Obstacle<Dig>(
                name, kind, n,
                [n, content](Dig* dig, SpriteRenderer*) {
                    dig->level = n;
                    AddDigCrack(dig->gameObject(), content, n);
                },
                Format("dig_{0}_{1}", content, n));
        }
    Obstacle<DigBlank>("Obstacle_D_Blank", 38, 1, {}, "dig_blank");
    Obstacle<MilkCarton>("Obstacle_MilkCarton", 39, 1, {}, "milk_carton");
    Obstacle<Pocket>("Obstacle_Pocket", 40, 1, {}, "pocket");
    const auto& colours = ContentArt::pieceColors();
    for (int c = 0; c < 6; ++c) {
        const std::string colour = colours[static_cast<std::size_t>(c)];
        // One template per colour, with kinds three apart: R is 51, O is 54 and P is 66.
        Obstacle<SpriteDrink>(
            std::string("Obstacle_Sprite_Drink_") + kLetters[static_cast<std::size_t>(c)], 51 + 3 * c, 1,
            [colour](SpriteDrink* drink, SpriteRenderer* body) {
                // The drink gets the body's renderer and its three level pictures here; it starts
                // out drawn with the first of them.
                drink->spriteRenderer = body;
                for (int l = 0; l < 3; ++l)
                    drink->levelSprites[static_cast<std::size_t>(l)] =
                        ContentArt::Get("drink_" + colour + "_" + std::to_string(l + 1));
            },
            "drink_" + colour + "_1");
    }
    Obstacle<NumberChocolateBlock>(
        "Obstacle_Number_Chocolate", 69, 1,
        [](NumberChocolateBlock* block, SpriteRenderer* body) {
            block->spriteRenderer = body;
            // Numbers start at 1 and slots at 0, so number_block_1 goes to slot 0 and
            // number_block_9 to slot 8.
            for (int n = 1; n <= 9; ++n)
                block->deactiveBlockSprites[static_cast<std::size_t>(n - 1)] =
                    ContentArt::Get("number_block_" + std::to_string(n));
        },
        "number_block_1");
    // What a fruit box leaves when a drag chain takes it.
    Catalogue("BlockCrush", [](Transform* parent) {
        auto* root = GameObject::Create("BlockCrush", parent);
        Burst(root, Color::FromBytes(0xA1, 0x88, 0x7F), 12, {100, 220}, {8, 16}, 0.5f);
        return root;
    });
}

void RegisterWallsAndTunnels() {
    Catalogue("Wall", [](Transform* parent) {
        auto* root = GameObject::Create("Wall", parent);
        auto* renderer = root->AddComponent<SpriteRenderer>();
        renderer->SetSprite(ContentArt::Get("wall_bar"));
        renderer->SetSortingOrder(kWallOrder);
        root->AddComponent<Wall>();
        return root;
    });
    // Kind 0 is the open tunnel with names of its own; 1 to 6 carry their number in both names, as
    // in "Tunnel4" with the sprite "tunnel_4".
    for (int kind = 0; kind <= 6; ++kind) {
        const std::string name = kind == 0 ? "TunnelOpen" : "Tunnel" + std::to_string(kind);
        const std::string sprite = kind == 0 ? "tunnel_open" : "tunnel_" + std::to_string(kind);
        Catalogue(name, [=](Transform* parent) {
            auto* root = GameObject::Create(name, parent);
            auto* renderer = root->AddComponent<SpriteRenderer>();
            renderer->SetSprite(ContentArt::Get(sprite));
            renderer->SetSortingOrder(kTunnelOrder);
            return root;
        });
    }
}

void RegisterEffects() {
    // The jail breaking: chocolate chips flying off.
    // The jail breaking: its bars burst outward and fade while chocolate chips fly off.
    TemplateRegistry::Register(kJailCrush, [](Transform* parent) {
        auto* root = GameObject::Create(kJailCrush, parent);
        auto* bars = GameObject::Create("Bars", root->transform());
        EffectSprite(bars, "jail_bars", 5);
        // The bars are gone after 0.35 while the chips get 0.7, so the chips are still in the air
        // once the bars have faded.
        Flash(bars, {1, 1, 1}, {1.35f, 1.35f, 1}, Color::white(), 0.35f);
        auto* chips = GameObject::Create("Chips", root->transform());
        Burst(chips, Color::white(), 14, {140, 300}, {12, 22}, 0.7f)->SetSprite(ContentArt::Get("jail_chip"));
        return root;
    });
    // A candy going into a pocket: a glow and a puff of sparks on the side it came in from.
    const std::pair<const char*, Vector3> goalIns[] = {{"Eff_Pocket_goalin_top", {0, 30, 0}},
                                                       {"Eff_Pocket_goalin_bottom", {0, -30, 0}},
                                                       {"Eff_Pocket_goalin_right", {30, 0, 0}},
                                                       {"Eff_Pocket_goalin_left", {-30, 0, 0}}};
    // The four templates differ in name and offset; the objects they build are all called
    // "PocketGoalIn", so look them up by template name and not by object name.
    for (const auto& [name, side] : goalIns)
        RegisterEffectTemplate(name, [side = side](Transform* parent) {
            auto* root = GameObject::Create("PocketGoalIn", parent);
            auto* glow = GameObject::Create("Glow", root->transform());
            // The glow and the puff are both moved 30 units towards the entry side, while the root
            // stays where the effect is placed.
            glow->transform()->SetLocalPosition(side);
            EffectSprite(glow, "glow", 6);
            Flash(glow, {0.6f, 0.6f, 1}, {1.4f, 1.4f, 1}, Color::FromBytes(0xFF, 0xF5, 0x9D), 0.5f);
            auto* puff = GameObject::Create("Puff", root->transform());
            puff->transform()->SetLocalPosition(side);
            Burst(puff, Color::FromBytes(0xF4, 0x8F, 0xB1), 10, {60, 160}, {8, 14}, 0.5f);
            return root;
        });
    // The candy reaching the goal icon.
    RegisterEffectTemplate("Eff_Pocket_collect_finish", [](Transform* parent) {
        auto* root = GameObject::Create("PocketCollectFinish", parent);
        root->SetLayer(kEffectCameraLayer);
        auto* ring = GameObject::Create("Ring", root->transform());
        ring->SetLayer(kEffectCameraLayer);
        // Order 45 puts the ring over the flying candy, which is drawn at 40 on the same layer.
        EffectSprite(ring, "ring", 45);
        Flash(ring, {0.3f, 0.3f, 1}, {1.2f, 1.2f, 1}, Color::FromBytes(0xF4, 0x8F, 0xB1), 0.45f);
        return root;
    });
    // The candy that flies from a pocket to its goal (kept in the "GamePlaying" pool).
    TemplateRegistry::Register("Obstacle_Pocket_collect_02", [](Transform* parent) {
        auto* root = GameObject::Create("PocketCollect", parent);
        root->SetLayer(kEffectCameraLayer);
        auto* body = GameObject::Create("Body", root->transform());
        body->SetLayer(kEffectCameraLayer);
        EffectSprite(body, "pocket_candy", 40);
        return root;
    });
    // The jelly spreading over a cell: a splash that bursts over the piece and fades as the jelly
    // tile shows beneath it.
    RegisterEffectTemplate("Eff_Jam_make", [](Transform* parent) {
        auto* root = GameObject::Create("JamMake", parent);
        auto* splash = GameObject::Create("Splash", root->transform());
        EffectSprite(splash, "jelly_splash", 5);
        // The splash shoots from 0.4 to 1.25 of its size by 0.35, then settles to 1.05. It stays
        // nearly opaque until 0.5 and fades out over the rest of the 1.4.
        auto clip = Clip("Splash", 1.4f, false);
        clip->AddScaleKey("", 0, {0.4f, 0.4f, 1});
        clip->AddScaleKey("", 0.35f, {1.25f, 1.25f, 1});
        clip->AddScaleKey("", 1.4f, {1.05f, 1.05f, 1});
        clip->AddColorKey("", 0, Color(1, 1, 1, 0.95f));
        clip->AddColorKey("", 0.5f, Color(1, 1, 1, 0.85f));
        clip->AddColorKey("", 1.4f, Color(1, 1, 1, 0));
        PlayOnSpawn(splash, clip);
        return root;
    });
}
}  // namespace

void RegisterObstacleTemplates() {
    // Later calls return at once; a second pass would append the catalogue names again. The flag
    // is set before the work starts, so a nested call returns as well.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterObstacles();
    RegisterWallsAndTunnels();
    RegisterEffects();
    RegisterActingObstacleTemplates();
    RegisterYarnAndRibbon();
    RegisterChainEffects();
}

// Lets code outside this file add to the same list, since Catalogue itself is local to it.
void RegisterCatalogueTemplate(const std::string& name, TemplateRegistry::Builder builder) {
    Catalogue(name, std::move(builder));
}

// Returns the live list, not a copy: it is empty before the first registration, and a later one
// can invalidate iterators into it.
const std::vector<std::string>& ObstacleCatalogueNames() {
    return CatalogueNames();
}

}  // namespace content
