#include "content/ObstacleTemplates.h"

#include <array>
#include <functional>
#include <string>

#include "board/Wall.h"
#include "content/EffectParts.h"
#include "content/PieceTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/io/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/CandyFactory.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crow.h"
#include "pieces/Crunky.h"
#include "pieces/Dig.h"
#include "pieces/DigBlank.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/MagicalCrow.h"
#include "pieces/MilkCarton.h"
#include "pieces/NumberChocolateBlock.h"
#include "pieces/PastryBag.h"
#include "pieces/Pocket.h"
#include "pieces/RescueFriend.h"
#include "pieces/SpriteDrink.h"

namespace content {
namespace {
using namespace engine;

constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
// Obstacles draw over the pieces they hold; walls and tunnel tubes over both.
constexpr int kObstacleOrder = 1;
constexpr int kTunnelOrder = 3;
constexpr int kWallOrder = 4;
// The template of the jail's crush effect, kept in the "GamePlaying" pool.
constexpr const char* kJailCrush = "ChocolateJailCrush";

std::vector<std::string>& CatalogueNames() {
    static std::vector<std::string> names;
    return names;
}

void Catalogue(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    CatalogueNames().push_back(name);
}

// The drawn child "Body" of an obstacle; a kind that holds a piece lets it show through.
SpriteRenderer* Body(GameObject* root, const std::string& sprite, float alpha = 1) {
    auto* body = GameObject::Create("Body", root->transform());
    auto* renderer = body->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingOrder(kObstacleOrder);
    renderer->SetColor(Color(1, 1, 1, alpha));
    return renderer;
}

std::string Tile(int kind, int level) {
    return Format("obstacle_{0}_{1}", kind, level);
}

// An obstacle object of component T drawn as the tile of its kind and level; set gets the
// component to fill in what the template sets.
template <typename T>
void Obstacle(const std::string& name, int kind, int level, std::function<void(T*, SpriteRenderer*)> set = {}) {
    Catalogue(name, [=](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        SpriteRenderer* body = Body(root, Tile(kind, level), kind == 1 ? 0.6f : 1.0f);
        T* block = root->AddComponent<T>();
        block->blockType = static_cast<IBlockType>(kind);
        if (set) set(block, body);
        return root;
    });
}

void RegisterObstacles() {
    Obstacle<ChocolateJail>("ChocolateJail", 1, 1,
                            [](ChocolateJail* jail, SpriteRenderer*) { jail->PrefabCrushPoolObject = kJailCrush; });
    for (int c = 0; c < 6; ++c)
        Obstacle<CandyFactory>(std::string("Eff_jam_") + kLetters[static_cast<std::size_t>(c)], 3 + c, 1,
                               [c](CandyFactory* factory, SpriteRenderer*) { factory->SpewCandyID = c; });
    for (int n = 1; n <= 3; ++n)
        Obstacle<Crunky>("Obstacle_Crunky_lv" + std::to_string(n), 8 + n, n,
                         [n](Crunky* crunky, SpriteRenderer*) { crunky->level = n; });
    Obstacle<RescueFriend>("Obstacle_gingerman_idle", 15, 1);
    Obstacle<Crow>("Eff_Crow_idle", 16, 1);
    Obstacle<MagicalCrow>("Eff_MC_idle", 17, 1);
    Obstacle<PastryBag>("Obstacle_pastrybag_idle", 18, 1);
    // The dig groups: plain, candy and the three surprises, three levels each.
    const char* groups[] = {"Obstacle_D_normal_lv", "Obstacle_D_normal_Candy_lv", "Obstacle_D_Question_b1_lv",
                            "Obstacle_D_Question_b2_lv", "Obstacle_D_Question_b3_lv"};
    for (int g = 0; g < 5; ++g)
        for (int n = 1; n <= 3; ++n)
            Obstacle<Dig>(groups[g] + std::to_string(n), 21 + 3 * g + n - 1, n,
                          [n](Dig* dig, SpriteRenderer*) { dig->level = n; });
    for (int g = 1; g <= 3; ++g)
        for (int n = 1; n <= 3; ++n)
            Obstacle<Dig>(Format("Obstacle_D_normal_Treasure_G{0}_lv{1}", g, n), 42 + 3 * (g - 1) + n - 1, n,
                          [n](Dig* dig, SpriteRenderer*) { dig->level = n; });
    Obstacle<GreenSlimeParent>("Obstacle_Slime_body_idle", 36, 1);
    Obstacle<DigBlank>("Obstacle_D_Blank", 38, 1);
    Obstacle<MilkCarton>("Obstacle_MilkCarton", 39, 1);
    Obstacle<Pocket>("Obstacle_Pocket", 40, 1);
    for (int c = 0; c < 6; ++c) {
        const int first = 51 + 3 * c;
        Obstacle<SpriteDrink>(std::string("Obstacle_Sprite_Drink_") + kLetters[static_cast<std::size_t>(c)], first,
                              1, [first](SpriteDrink* drink, SpriteRenderer* body) {
                                  drink->spriteRenderer = body;
                                  for (int l = 0; l < 3; ++l)
                                      drink->levelSprites[static_cast<std::size_t>(l)] =
                                          ContentArt::Get(Tile(first + l, l + 1));
                              });
    }
    Obstacle<NumberChocolateBlock>("Obstacle_Number_Chocolate", 69, 1,
                                   [](NumberChocolateBlock* block, SpriteRenderer* body) {
                                       block->spriteRenderer = body;
                                       for (int n = 1; n <= 9; ++n)
                                           block->deactiveBlockSprites[static_cast<std::size_t>(n - 1)] =
                                               ContentArt::Get(Tile(69, std::min(n, 5)));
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
    TemplateRegistry::Register(kJailCrush, [](Transform* parent) {
        auto* root = GameObject::Create(kJailCrush, parent);
        Burst(root, Color::FromBytes(0x79, 0x4B, 0x33), 18, {120, 280}, {10, 20}, 0.6f);
        return root;
    });
    // The jelly spreading over a cell: a splash that bursts over the piece and fades as the jelly
    // tile shows beneath it.
    RegisterEffectTemplate("Eff_Jam_make", [](Transform* parent) {
        auto* root = GameObject::Create("JamMake", parent);
        auto* splash = GameObject::Create("Splash", root->transform());
        EffectSprite(splash, "jelly_splash", 5);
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
    static bool done = false;
    if (done) return;
    done = true;
    RegisterObstacles();
    RegisterWallsAndTunnels();
    RegisterEffects();
}

const std::vector<std::string>& ObstacleCatalogueNames() {
    return CatalogueNames();
}

}  // namespace content
