/*
 * Registers builders that make road and board objects in code: a root, often with a drawn "Body"
 * child, sorting orders and, for some, an animation or tween. RegisterRoadTemplates runs the
 * groups once. Figures, gate parts, rails and portals go through Catalogue, which also notes their
 * names for RoadCatalogueNames; outlines and effects are registered without being listed. The
 * names sit in one shared list, which is empty until registration has run.
 */
#include "content/RoadTemplates.h"

#include <utility>

#include "content/EffectParts.h"
#include "content/PieceTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPosition.h"

namespace content {
namespace {
using namespace engine;

// The index joins three things: the template name "BoardOutline_" + kind, the sprite "outline_" +
// kind and the position callers get from BoardOutlineTemplateNames. Index 8 gives
// "BoardOutline_HT" and "outline_HT", so reordering moves pieces for those who index by kind.
constexpr std::array<const char*, 18> kOutlineKinds{"LT",    "RoundLT", "RT",      "RoundRT", "LB",      "RoundLB",
                                                    "RB",    "RoundRB", "HT",      "HB",      "VL",      "VR",
                                                    "LT_RB", "RT_LB",   "LT_Edge", "RT_Edge", "LB_Edge", "RB_Edge"};
// Paired by index with ContentArt::pieceColors(): letter c names the portal, colour c picks its
// sprite. Both lists have to keep the same order.
constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
// Over the slot tiles (-20), under the tile layers: the frame, the rail beds, the portals.
constexpr int kOutlineOrder = -19;
constexpr int kRailOrder = -20;
// Portals ring the piece of their cell.
constexpr int kPortalOrder = 2;
// Buried figures lie over the tiles and under what covers them.
constexpr int kFigureOrder = -16;

// Held in a function so the list exists before its first use, whatever the order of static
// initialisation.
std::vector<std::string>& CatalogueNames() {
    static std::vector<std::string> names;
    return names;
}

// Appends without looking for duplicates; the run-once guard in RegisterRoadTemplates is what
// keeps a name from being listed twice.
void Catalogue(const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    CatalogueNames().push_back(name);
}

SpriteRenderer* Drawn(GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// A template of one drawn object, turned by rotation.
void Simple(const std::string& name, const std::string& sprite, int order, float rotation = 0, bool catalogue = true) {
    // Captured by value, because the builder runs after Simple has returned and its arguments are
    // gone. The turn goes on the child, so the root stays unrotated and can be placed or turned on
    // its own.
    auto build = [=](Transform* parent) {
        auto* root = GameObject::Create(name, parent);
        auto* body = GameObject::Create("Body", root->transform());
        body->transform()->SetLocalRotationZ(rotation);
        Drawn(body, sprite, order);
        return root;
    };
    if (catalogue)
        Catalogue(name, build);
    else
        TemplateRegistry::Register(name, build);
}

// The figure's release: wide figures turn upright as they swell, upright ones only swell.
std::shared_ptr<AnimatorController> FigureController() {
    // Built on the first call and shared by the figures. The clip keys address the child by the
    // name "Body", so RegisterFigures has to use that name.
    static const std::shared_ptr<AnimatorController> controller = [] {
        auto idle = Clip("Idle", 1, true);
        auto turn = Clip("Rotation", 0.6f, false);
        turn->AddRotationKey("Body", 0, 0);
        turn->AddRotationKey("Body", 0.6f, -90);
        auto swell = Clip("NoRotation", 0.6f, false);
        // Both clips get the same swell: 1 to 1.25 at half time, then 1.1 at 0.6 seconds, ending a
        // tenth larger than it began. Only turn has rotation keys as well.
        for (auto* clip : {turn.get(), swell.get()}) {
            clip->AddScaleKey("Body", 0, {1, 1, 1});
            clip->AddScaleKey("Body", 0.3f, {1.25f, 1.25f, 1});
            clip->AddScaleKey("Body", 0.6f, {1.1f, 1.1f, 1});
        }
        auto c = std::make_shared<AnimatorController>("RescueFigure");
        c->AddState("Idle", idle);
        c->AddState("Rotation", turn);
        c->AddState("NoRotation", swell);
        c->AddParameter("Rotation", AnimatorControllerParameterType::Trigger);
        c->AddParameter("NoRotation", AnimatorControllerParameterType::Trigger);
        // Triggers bear the names of their states, and a transition from any state lets the
        // release start whatever is playing.
        c->AddAnyStateTransition("Rotation").If("Rotation");
        c->AddAnyStateTransition("NoRotation").If("NoRotation");
        return c;
    }();
    return controller;
}

void RegisterFigures() {
    // The template name puts the long side first and the sprite the short one: w = 1 gives
    // "Eff_Saveginger_21" with "figure_12", w = 4 gives "Eff_Saveginger_84" with "figure_48".
    for (int w = 1; w <= 4; ++w) {
        const std::string name = "Eff_Saveginger_" + std::to_string(2 * w) + std::to_string(w);
        const std::string sprite = "figure_" + std::to_string(w) + std::to_string(2 * w);
        Catalogue(name, [=](Transform* parent) {
            auto* root = GameObject::Create(name, parent);
            auto* body = GameObject::Create("Body", root->transform());
            Drawn(body, sprite, kFigureOrder);
            root->AddComponent<Animator>()->SetController(FigureController());
            return root;
        });
    }
}

void RegisterGateParts() {
    Simple("GumtrailGate", "road_gate", 3);
    Catalogue("Eff_straw_arrow2", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_straw_arrow2", parent);
        auto* body = GameObject::Create("Body", root->transform());
        body->transform()->SetLocalPosition({0, 40, 0});
        Drawn(body, "gate_arrow", 4);
        auto* bob = body->AddComponent<TweenPosition>();
        // The start equals the position set above, so the arrow doesn't jump when the tween
        // begins; down 10 and back takes one second.
        bob->from = {0, 40, 0};
        bob->to = {0, 30, 0};
        bob->duration = 0.5f;
        bob->style = TweenComponent::Style::PingPong;
        return root;
    });
    Catalogue("Eff_GTmode_fillmilk", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_GTmode_fillmilk", parent);
        auto* body = GameObject::Create("Body", root->transform());
        body->transform()->SetLocalPosition({0, -30, 0});
        Drawn(body, "milk_spout", 4);
        return root;
    });
}

void RegisterRails() {
    // One straight and one corner picture serve six tracks; the number is the turn in degrees
    // about Z that Simple gives the body.
    const std::pair<const char*, std::pair<const char*, float>> tracks[] = {
        {"RailTrack_H", {"rail_straight", 0}},  {"RailTrack_V", {"rail_straight", 90}},
        {"RailTrack_BR", {"rail_corner", 0}},   {"RailTrack_RT", {"rail_corner", 90}},
        {"RailTrack_TL", {"rail_corner", 180}}, {"RailTrack_LB", {"rail_corner", 270}}};
    for (const auto& [name, art] : tracks) Simple(name, art.first, kRailOrder, art.second);
    for (std::size_t c = 0; c < kLetters.size(); ++c)
        Simple(std::string("EffPotal") + kLetters[c], "portal_" + ContentArt::pieceColors()[c], kPortalOrder);
}

void RegisterEffects() {
    // The group glow, pooled in "GamePlaying" and drawn over the pieces.
    TemplateRegistry::Register("Eff_board_light_04", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_board_light_04", parent);
        EffectSprite(root, "board_glow", 5);
        return root;
    });
    TemplateRegistry::Register(kTutorialOutlineTemplate, [](Transform* parent) {
        auto* root = GameObject::Create(kTutorialOutlineTemplate, parent);
        EffectSprite(root, "tutorial_bar", 6);
        return root;
    });
    TemplateRegistry::Register(kTutorialCursorTemplate, [](Transform* parent) {
        auto* root = GameObject::Create(kTutorialCursorTemplate, parent);
        root->transform()->SetLocalScale({1.3f, 1.3f, 1});
        auto* body = GameObject::Create("Body", root->transform());
        // Set off from the root and enlarged by its 1.3 scale to (18.2, -28.6), so the root marks
        // a point away from the picture's centre.
        body->transform()->SetLocalPosition({14, -22, 0});
        EffectSprite(body, "hand_cursor", 20);
        return root;
    });
    // The rescued friend: a golden pop, and the friend itself flying to its goal icon.
    RegisterEffectTemplate("Eff_Rescue_friend_remove", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_Rescue_friend_remove", parent);
        auto* pop = GameObject::Create("Pop", root->transform());
        EffectSprite(pop, "glow", 10);
        const Color gold = Color::FromBytes(0xFF, 0xD5, 0x4F);
        Flash(pop, {0.6f, 0.6f, 1}, {2.2f, 2.2f, 1}, gold, 0.45f);
        Burst(root, gold, 18, {120, 300}, {12, 22}, 0.6f);
        return root;
    });
    RegisterEffectTemplate("Eff_Rescue_friend_collect", [](Transform* parent) {
        auto* root = GameObject::Create("Eff_Rescue_friend_collect", parent);
        EffectSprite(root, "rescue_friend", 12);
        return root;
    });
}
}  // namespace

void RegisterRoadTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::array<std::string, 18> outlines = BoardOutlineTemplateNames();
    for (std::size_t k = 0; k < outlines.size(); ++k)
        Simple(outlines[k], std::string("outline_") + kOutlineKinds[k], kOutlineOrder, 0, false);
    RegisterFigures();
    RegisterGateParts();
    RegisterRails();
    RegisterEffects();
}

const std::vector<std::string>& RoadCatalogueNames() {
    return CatalogueNames();
}

// Needs no registration first: the names come from the constant kinds.
std::array<std::string, 18> BoardOutlineTemplateNames() {
    std::array<std::string, 18> names;
    for (std::size_t k = 0; k < names.size(); ++k) names[k] = std::string("BoardOutline_") + kOutlineKinds[k];
    return names;
}

}  // namespace content
