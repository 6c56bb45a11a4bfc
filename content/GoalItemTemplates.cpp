/*
 * Each flying object is built in code by a builder kept under its template name, and the same
 * names are gathered in one list for GoalItemTemplateNames to hand out. The objects are made only
 * inside the builders, from the parent they are given. RegisterGoalItemTemplates has to run before
 * the list is read, as the list is empty until then.
 */
#include "content/GoalItemTemplates.h"

#include <array>

#include "content/EffectParts.h"
#include "content/art/ContentArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "pieces/ParticleEffect.h"

namespace content {
namespace {
using namespace engine;

// The index is shared with ContentArt::pieceColors() and Vivid(), so the order here must match
// theirs; swapping two words would give a template another colour's sprite and trail.
constexpr std::array<const char*, 6> kWords{"Red", "Orange", "Yellow", "Green", "Blue", "Purple"};

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

GameObject* Flying(Transform* parent, const char* name, const std::string& sprite, float scale) {
    auto* root = GameObject::Create(name, parent);
    root->SetLayer(kEffectCameraLayer);
    auto* body = GameObject::Create("Body", root->transform());
    body->SetLayer(kEffectCameraLayer);
    // The scale sits on the child, so the root keeps its own scale and the trail, a sibling of the
    // body, is not shrunk with it.
    body->transform()->SetLocalScale({scale, scale, 1});
    EffectSprite(body, sprite, 40);
    return root;
}

// A short trail of glints in the colour of what flies; the flight turns its sprites white, so the
// colour lives in the particles.
void Trail(GameObject* root, Color tint) {
    auto* go = GameObject::Create("Trail", root->transform());
    go->SetLayer(kEffectCameraLayer);
    auto* particles = go->AddComponent<ParticleSystem>();
    particles->SetSprite(ContentArt::Get("spark"));
    particles->SetLoop(true);
    particles->SetDuration(1);
    particles->SetStartLifetime({0.25f, 0.4f});
    particles->SetStartSpeed({0, 30});
    particles->SetStartSize({10, 18});
    particles->SetStartColor({tint, Color::white()});
    particles->SetSizeOverLifetime(1, 0.1f);
    // With lifetimes of 0.25 to 0.4 seconds, 50 glints a second keep roughly 12 to 20 of them
    // alive at once.
    particles->SetRateOverTime(50);
    // In world space the glints stay where they were born while the root flies on; in local space
    // they would travel along with it and leave no trail.
    particles->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    auto* sorting = go->AddComponent<ParticleEffect>();
    sorting->killAfterLifetime = false;
    sorting->sortingLayer = kEffectSortingLayer;
    sorting->sortingOrder = 39;
}

void Register(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    Names().push_back(name);
}
}  // namespace

void RegisterGoalItemTemplates() {
    static bool done = false;
    // A second run would append the names to the list again.
    if (done) return;
    done = true;
    const auto& colours = ContentArt::pieceColors();
    for (std::size_t c = 0; c < 6; ++c) {
        const std::string word = kWords[c];
        const std::string piece = "piece_" + colours[c];
        const Color tint = Vivid(static_cast<int>(c));
        Register("Eff_Collect_block_" + word, [piece](Transform* p) { return Flying(p, "CollectPiece", piece, 0.9f); });
        Register("Eff_Collect_" + word, [tint](Transform* p) {
            GameObject* root = Flying(p, "CollectSpecial", "glow", 0.8f);
            Trail(root, tint);
            return root;
        });
    }
    Register("CollectMakeSpecialRainbowBlock", [](Transform* p) {
        GameObject* root = Flying(p, "CollectRainbow", "rainbow", 0.9f);
        Trail(root, Color::white());
        return root;
    });
}

const std::vector<std::string>& GoalItemTemplateNames() {
    return Names();
}

}  // namespace content
