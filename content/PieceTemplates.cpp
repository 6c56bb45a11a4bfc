#include "content/PieceTemplates.h"

#include <array>
#include <functional>
#include <memory>

#include "content/art/ContentArt.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateRegistry.h"
#include "pieces/BringDownChip.h"
#include "pieces/ColorHBomb.h"
#include "pieces/ColorVBomb.h"
#include "pieces/RainbowBomb.h"
#include "pieces/SimpleBomb.h"
#include "pieces/SimpleChip.h"

namespace content {
namespace {
using namespace engine;

constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
// The drawn piece is a little smaller than its 64 units, so that at the resting scale of 1.1 it
// keeps a margin in its 68-unit cell.
constexpr float kBodyScale = 0.92f;

std::vector<std::string>& PieceNames() {
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& EffectNames() {
    static std::vector<std::string> names;
    return names;
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(length);
    clip->SetLoop(loop);
    return clip;
}

// The pieces' animator: a landing squash, a tap wobble, a hint pulse and an idle sway, each on the
// drawn child "Body".
std::shared_ptr<AnimatorController> PieceController() {
    static const std::shared_ptr<AnimatorController> controller = [] {
        const Vector3 rest{kBodyScale, kBodyScale, 1};
        auto idle = Clip("Idle", 1, true);
        auto bounce = Clip("Bounce", 0.3f, false);
        bounce->AddScaleKey("Body", 0, rest);
        bounce->AddScaleKey("Body", 0.08f, {kBodyScale * 1.1f, kBodyScale * 0.86f, 1});
        bounce->AddScaleKey("Body", 0.18f, {kBodyScale * 0.95f, kBodyScale * 1.07f, 1});
        bounce->AddScaleKey("Body", 0.3f, rest);
        auto click = Clip("Click", 0.45f, false);
        for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {0.1f, 14.0f}, {0.2f, -12.0f}, {0.32f, 6.0f}, {0.45f, 0.0f}})
            click->AddRotationKey("Body", t, angle);
        auto hint = Clip("Hint", 0.8f, true);
        hint->AddScaleKey("Body", 0, rest);
        hint->AddScaleKey("Body", 0.4f, {kBodyScale * 1.14f, kBodyScale * 1.14f, 1});
        hint->AddScaleKey("Body", 0.8f, rest);
        auto sway = Clip("IdleSway", 1.2f, true);
        for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {0.3f, 8.0f}, {0.9f, -8.0f}, {1.2f, 0.0f}})
            sway->AddRotationKey("Body", t, angle);

        auto c = std::make_shared<AnimatorController>("Piece");
        c->AddState("Idle", idle);
        c->AddState("Bounce", bounce);
        c->AddState("Click", click);
        c->AddState("Hint", hint);
        c->AddState("IdleSway", sway);
        c->AddParameter("setBounce", AnimatorControllerParameterType::Trigger);
        c->AddParameter("setClick", AnimatorControllerParameterType::Trigger);
        c->AddParameter("SetIdle", AnimatorControllerParameterType::Trigger);
        c->AddParameter("StopIdle", AnimatorControllerParameterType::Trigger);
        c->AddParameter("isHint", AnimatorControllerParameterType::Bool);
        c->AddAnyStateTransition("Bounce").If("setBounce");
        c->AddAnyStateTransition("Click").If("setClick");
        c->AddAnyStateTransition("IdleSway").If("SetIdle");
        c->AddTransition("IdleSway", "Idle").If("StopIdle");
        c->AddTransition("Idle", "Hint").If("isHint");
        c->AddTransition("Hint", "Idle").IfNot("isHint");
        c->AddTransition("Bounce", "Idle").ExitTime(1);
        c->AddTransition("Click", "Idle").ExitTime(1);
        return c;
    }();
    return controller;
}

template <typename T>
GameObject* Piece(Transform* parent, const std::string& sprite, int id, int powerId) {
    auto* root = GameObject::Create("Piece", parent);
    auto* body = GameObject::Create("Body", root->transform());
    body->transform()->SetLocalScale({kBodyScale, kBodyScale, 1});
    body->AddComponent<SpriteRenderer>()->SetSprite(ContentArt::Get(sprite));
    root->AddComponent<Animator>()->SetController(PieceController());
    T* chip = root->AddComponent<T>();
    chip->id = id;
    chip->powerId = powerId;
    chip->baseBlockAnimatedObject = body->transform();
    return root;
}

void Register(std::vector<std::string>& list, const std::string& name, TemplateRegistry::Builder builder) {
    TemplateRegistry::Register(name, std::move(builder));
    list.push_back(name);
}

// A glow in the piece's colour that swells and fades round a special piece as it is made.
GameObject* MakeEffect(Transform* parent, Color tint) {
    auto* root = GameObject::Create("MakeEffect", parent);
    auto* renderer = root->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get("glow"));
    renderer->SetSortingOrder(5);
    auto clip = Clip("Make", 0.5f, false);
    clip->AddScaleKey("", 0, {0.6f, 0.6f, 1});
    clip->AddScaleKey("", 0.5f, {1.6f, 1.6f, 1});
    clip->AddColorKey("", 0, Color(tint.r, tint.g, tint.b, 0.95f));
    clip->AddColorKey("", 0.5f, Color(tint.r, tint.g, tint.b, 0));
    auto* animation = root->AddComponent<Animation>();
    animation->SetClip(clip);
    animation->SetPlayAutomatically(true);
    return root;
}

Color Tint(int c) {
    static const std::array<Color, 6> tints{Color::FromBytes(0xFF, 0x8A, 0x80), Color::FromBytes(0xFF, 0xCC, 0x80),
                                            Color::FromBytes(0xFF, 0xF5, 0x9D), Color::FromBytes(0xA5, 0xD6, 0xA7),
                                            Color::FromBytes(0x90, 0xCA, 0xF9), Color::FromBytes(0xCE, 0x93, 0xD8)};
    return c >= 0 && c < 6 ? tints[static_cast<std::size_t>(c)] : Color::white();
}
}  // namespace

void RegisterPieceTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& pieces = PieceNames();
    const auto& colours = ContentArt::pieceColors();
    for (int c = 0; c < 6; ++c) {
        const std::string letter = kLetters[static_cast<std::size_t>(c)];
        const std::string colour = colours[static_cast<std::size_t>(c)];
        Register(pieces, "EffSimple" + letter,
                 [=](Transform* p) { return Piece<SimpleChip>(p, "piece_" + colour, c, 0); });
        Register(pieces, "EffBomb" + letter,
                 [=](Transform* p) { return Piece<SimpleBomb>(p, "bomb_" + colour, c, 3); });
        Register(pieces, "EffHBomb" + letter,
                 [=](Transform* p) { return Piece<ColorHBomb>(p, "line_h_" + colour, c, 1); });
        Register(pieces, "EffVBomb" + letter,
                 [=](Transform* p) { return Piece<ColorVBomb>(p, "line_v_" + colour, c, 1); });
        for (const char* make : {"EffBombMake", "EffHBombMake", "EffVBombMake"})
            Register(pieces, make + letter, [=](Transform* p) { return MakeEffect(p, Tint(c)); });
    }
    Register(pieces, "EffRainbow", [](Transform* p) { return Piece<RainbowBomb>(p, "rainbow", -1, 2); });
    Register(pieces, "EffRainbowMake", [](Transform* p) { return MakeEffect(p, Color::white()); });
    Register(pieces, "BringDownObjectBag",
             [](Transform* p) { return Piece<BringDownChip>(p, "bringdown_bag", -1, 4); });
}

const std::vector<std::string>& PieceTemplateNames() {
    return PieceNames();
}

const std::vector<std::string>& EffectTemplateNames() {
    return EffectNames();
}

}  // namespace content
