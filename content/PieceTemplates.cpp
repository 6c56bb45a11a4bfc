/*
 * Builds the objects of the board's pieces and effects in code and registers each builder under
 * its spawn name. Registering also appends the name to one of two lists, pieces or effects, and
 * the getters at the end hand those lists out, so the list chosen decides which set a template
 * belongs to. The builders run later, when an object is wanted, so they capture colour indices and
 * names by value. Pieces share one animator controller, whose clips find the drawn child by the
 * name "Body". RegisterPieceTemplates has to run before the lists are read, or they lack the
 * templates it adds.
 */
#include "content/PieceTemplates.h"

#include <array>
#include <functional>
#include <memory>

#include "content/CandyTemplates.h"
#include "content/EffectParts.h"
#include "content/MixEffectTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "pieces/BringDownChip.h"
#include "pieces/CandyChip.h"
#include "pieces/ColorHBomb.h"
#include "pieces/ColorVBomb.h"
#include "pieces/NumberChocolateChip.h"
#include "pieces/OreoCracker.h"
#include "pieces/ParticleEffect.h"
#include "pieces/RainbowBomb.h"
#include "pieces/ScoreEffect.h"
#include "pieces/SimpleBomb.h"
#include "pieces/SimpleChip.h"

namespace content {
namespace {
using namespace engine;

// Indexed by colour: the same index picks the letter of the spawn name, the entry of
// ContentArt::pieceColors() and the piece's id, so these orders have to agree. Index 4 is "B", the
// blue that the number chocolate below starts with.
constexpr std::array<const char*, 6> kLetters{"R", "O", "Y", "G", "B", "P"};
// The drawn piece is a little smaller than its 64 units, so that at the resting scale of 1.1 it
// keeps a margin in its 68-unit cell.
constexpr float kBodyScale = 0.92f;

// A function-local static is built at its first use, so the list is ready however early a template
// is registered.
std::vector<std::string>& PieceNames() {
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& EffectNames() {
    static std::vector<std::string> names;
    return names;
}

// The pieces' animator: a landing squash, a tap wobble, a hint pulse and an idle sway, each on the
// drawn child "Body".
std::shared_ptr<AnimatorController> PieceController() {
    // Built once, when the first piece is made, then handed to every later one. A change to the
    // controller or its clips therefore reaches all pieces.
    static const std::shared_ptr<AnimatorController> controller = [] {
        // The scale keys replace the body's own scale instead of multiplying it, so each one
        // carries the factor kBodyScale. A key of plain 1 would make the piece jump to a larger
        // size.
        const Vector3 rest{kBodyScale, kBodyScale, 1};
        auto idle = Clip("Idle", 1, true);
        auto bounce = Clip("Bounce", 0.3f, false);
        bounce->AddScaleKey("Body", 0, rest);
        // Wide and low first, about 1.01 by 0.79, then narrow and tall, about 0.87 by 0.98. The
        // last key returns to rest, so the squash leaves no lasting change of size.
        bounce->AddScaleKey("Body", 0.08f, {kBodyScale * 1.1f, kBodyScale * 0.86f, 1});
        bounce->AddScaleKey("Body", 0.18f, {kBodyScale * 0.95f, kBodyScale * 1.07f, 1});
        bounce->AddScaleKey("Body", 0.3f, rest);
        auto click = Clip("Click", 0.45f, false);
        // Only the first pair spells out its type; the list's element type is deduced from it and
        // the bare braces convert to it. The angles shrink and end at 0, which leaves the piece
        // upright.
        for (auto [t, angle] : {std::pair{0.0f, 0.0f}, {0.1f, 14.0f}, {0.2f, -12.0f}, {0.32f, 6.0f}, {0.45f, 0.0f}})
            click->AddRotationKey("Body", t, angle);
        auto hint = Clip("Hint", 0.8f, true);
        hint->AddScaleKey("Body", 0, rest);
        // The peak is 0.92 * 1.14, about 1.05. First and last key are equal, so the loop closes
        // without a jump.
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
        // Bounce, click and sway can start from any state, so a landing or a tap also cuts into a
        // running hint or sway.
        c->AddAnyStateTransition("Bounce").If("setBounce");
        c->AddAnyStateTransition("Click").If("setClick");
        c->AddAnyStateTransition("IdleSway").If("SetIdle");
        c->AddTransition("IdleSway", "Idle").If("StopIdle");
        // Hint is entered from Idle alone. A piece that bounces while isHint is set finishes the
        // bounce, passes through Idle and then pulses; a swaying one has to leave the sway first.
        c->AddTransition("Idle", "Hint").If("isHint");
        c->AddTransition("Hint", "Idle").IfNot("isHint");
        // Bounce and Click have no parameter to end them: they go back to Idle after one full
        // play.
        c->AddTransition("Bounce", "Idle").ExitTime(1);
        c->AddTransition("Click", "Idle").ExitTime(1);
        return c;
    }();
    return controller;
}

// Builds any piece: T is the chip component and must offer id, powerId and
// baseBlockAnimatedObject. id is the colour index, or -1 for a piece without a colour. The root
// carries the logic and the animator, while the sprite sits on the child, so that animating the
// drawing leaves the root's own scale and rotation free for the game.
template <typename T>
GameObject* Piece(Transform* parent, const std::string& sprite, int id, int powerId) {
    auto* root = GameObject::Create("Piece", parent);
    auto* body = GameObject::Create("Body", root->transform());
    // At the resting scale of 1.1 this draws 64 * 0.92 * 1.1, about 64.8 units.
    body->transform()->SetLocalScale({kBodyScale, kBodyScale, 1});
    body->AddComponent<SpriteRenderer>()->SetSprite(ContentArt::Get(sprite));
    root->AddComponent<Animator>()->SetController(PieceController());
    T* chip = root->AddComponent<T>();
    chip->id = id;
    chip->powerId = powerId;
    chip->baseBlockAnimatedObject = body->transform();
    return root;
}

// The name is appended without a check for duplicates, so a name registered twice into a list also
// stands in it twice.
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
    // The empty path addresses the animated object itself, so this clip drives the root's scale
    // and colour.
    clip->AddScaleKey("", 0, {0.6f, 0.6f, 1});
    clip->AddScaleKey("", 0.5f, {1.6f, 1.6f, 1});
    clip->AddColorKey("", 0, tint.WithAlpha(0.95f));
    clip->AddColorKey("", 0.5f, tint.WithAlpha(0));
    PlayOnSpawn(root, clip);
    return root;
}

// A crushed piece: a pop of light and glints of its colour.
GameObject* CrushEffect(Transform* parent, Color tint) {
    auto* root = GameObject::Create("Crush", parent);
    // The flash works on a child and the burst on the root, which keeps the growing scale of the
    // pop away from the particles' object.
    auto* pop = GameObject::Create("Pop", root->transform());
    EffectSprite(pop, "glow", 10);
    Flash(pop, {0.6f, 0.6f, 1}, {1.5f, 1.5f, 1}, tint, 0.3f);
    Burst(root, tint, 16, {90, 260}, {12, 24}, 0.5f);
    return root;
}

// A bomb going off: a shock ring over its two-step area and a big burst.
GameObject* BombBlastEffect(Transform* parent, Color tint) {
    auto* root = GameObject::Create("BombBlast", parent);
    auto* ring = GameObject::Create("Ring", root->transform());
    EffectSprite(ring, "ring", 12);
    // The ring grows further and lasts longer than the white core, 4.6 against 4.0 and 0.45 s
    // against 0.35 s, so it is still spreading when the core has gone.
    Flash(ring, {0.5f, 0.5f, 1}, {4.6f, 4.6f, 1}, tint, 0.45f);
    auto* core = GameObject::Create("Core", root->transform());
    EffectSprite(core, "glow", 11);
    Flash(core, {1.2f, 1.2f, 1}, {4.0f, 4.0f, 1}, Color::white(), 0.35f);
    Burst(root, tint, 30, {200, 520}, {14, 30}, 0.7f);
    return root;
}

// A line bomb going off: a beam shooting out along its line both ways.
GameObject* LineBlastEffect(Transform* parent, Color tint, bool vertical) {
    auto* root = GameObject::Create("LineBlast", parent);
    auto* beam = GameObject::Create("Beam", root->transform());
    // The beam art lies along the horizontal, so only the vertical bomb needs a turn.
    beam->transform()->SetLocalRotationZ(vertical ? 90.0f : 0.0f);
    EffectSprite(beam, "beam", 12);
    Flash(beam, {0.6f, 3.6f, 1}, {6.0f, 1.4f, 1}, tint, 0.5f);
    // As a child of the beam the core inherits its turn, and its scale multiplies with the beam's:
    // at the start it is 0.5 * 0.6 = 0.3 long and 1.4 * 3.6 = 5.04 thick.
    auto* core = GameObject::Create("Core", beam->transform());
    EffectSprite(core, "beam", 13);
    Flash(core, {0.5f, 1.4f, 1}, {5.6f, 0.5f, 1}, Color::white(), 0.4f);
    Burst(root, tint, 16, {120, 300}, {10, 20}, 0.4f);
    return root;
}

// The floating score: six digit places, drawn only by the effect camera.
GameObject* ScoreEffectTemplate(Transform* parent) {
    auto* root = GameObject::Create("ScoreEffect", parent);
    root->SetLayer(kEffectCameraLayer);
    auto* effect = root->AddComponent<ScoreEffect>();
    for (int k = 0; k < ScoreEffect::kDigitPlaces; ++k) {
        auto* digit = GameObject::Create("Digit" + std::to_string(k), root->transform());
        digit->SetLayer(kEffectCameraLayer);
        // The red zero only fills the place; the digit starts hidden, and the real sprites come
        // from the fonts assigned below.
        effect->ImageScoresDigit[static_cast<std::size_t>(k)] = EffectSprite(digit, "digit_red_0", 50);
        digit->SetActive(false);
    }
    // The digits of every colour, looked up once for every instance.
    static const std::array<std::vector<std::shared_ptr<Sprite>>, 6> digits = [] {
        // Six colours of ten digits make 60 lookups, done for the first score effect only.
        // Instances copy the vectors of shared pointers, not the sprites.
        std::array<std::vector<std::shared_ptr<Sprite>>, 6> found;
        const auto& colours = ContentArt::pieceColors();
        for (std::size_t c = 0; c < found.size(); ++c)
            for (int d = 0; d < 10; ++d)
                found[c].push_back(ContentArt::Get("digit_" + colours[c] + "_" + std::to_string(d)));
        return found;
    }();
    // The order of these fields has to follow pieceColors(), since entry c of one is filled from
    // entry c of the other.
    std::vector<std::shared_ptr<Sprite>>* fonts[6] = {&effect->SpriteImageFontRed,    &effect->SpriteImageFontOrange,
                                                      &effect->SpriteImageFontYellow, &effect->SpriteImageFontGreen,
                                                      &effect->SpriteImageFontBlue,   &effect->SpriteImageFontPurple};
    for (std::size_t c = 0; c < digits.size(); ++c) *fonts[c] = digits[c];
    return root;
}

// A banner over the board with a line of text, popping in.
GameObject* NoticeTemplate(Transform* parent, const std::string& text, Color color) {
    auto* root = GameObject::Create("Notice", parent);
    auto* plate = GameObject::Create("Plate", root->transform());
    auto* renderer = EffectSprite(plate, "panel_dark", 70);
    // Sliced drawing lets the plate take its 560 by 150 size without stretching its corners.
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    renderer->SetSize({560, 150});
    auto* label = GameObject::Create("Text", root->transform())->AddComponent<TextMesh>();
    label->SetText(text);
    label->SetFontSize(64);
    label->SetCharacterSize(10);
    label->SetFontStyle(FontStyle::Bold);
    label->SetAnchor(TextAnchor::MiddleCenter);
    label->SetAlignment(TextAlignment::Center);
    label->SetColor(color);
    label->SetSortingLayerName(kEffectSortingLayer);
    // One above the plate's 70, so that the text is drawn over it.
    label->SetSortingOrder(71);
    auto clip = Clip("Show", 0.25f, false);
    clip->AddScaleKey("", 0, {0.3f, 0.3f, 1});
    // Overshoots to 1.1 before settling at 1, which gives the pop.
    clip->AddScaleKey("", 0.16f, {1.1f, 1.1f, 1});
    clip->AddScaleKey("", 0.25f, {1, 1, 1});
    PlayOnSpawn(root, clip);
    return root;
}

}  // namespace

void RegisterPieceTemplates() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so that a second call returns at once and no name is listed
    // twice.
    done = true;
    auto& pieces = PieceNames();
    const auto& colours = ContentArt::pieceColors();
    for (int c = 0; c < 6; ++c) {
        const std::string letter = kLetters[static_cast<std::size_t>(c)];
        // A copy, because the builders below keep it and run long after this loop has ended.
        const std::string colour = colours[static_cast<std::size_t>(c)];
        Register(pieces, "EffSimple" + letter,
                 [=](Transform* p) { return Piece<SimpleChip>(p, "piece_" + colour, c, 0); });
        Register(pieces, "EffBomb" + letter,
                 [=](Transform* p) { return Piece<SimpleBomb>(p, "bomb_" + colour, c, 3); });
        Register(pieces, "EffHBomb" + letter,
                 [=](Transform* p) { return Piece<ColorHBomb>(p, "line_h_" + colour, c, 1); });
        Register(pieces, "EffVBomb" + letter,
                 [=](Transform* p) { return Piece<ColorVBomb>(p, "line_v_" + colour, c, 1); });
        // The make effects go into the piece list, not the effect list, so they have to be looked
        // for under PieceTemplateNames().
        for (const char* make : {"EffBombMake", "EffHBombMake", "EffVBombMake"})
            Register(pieces, make + letter, [=](Transform* p) { return MakeEffect(p, Tint(c)); });
    }
    auto& effects = EffectNames();
    for (int c = 0; c < 6; ++c) {
        const std::string letter = kLetters[static_cast<std::size_t>(c)];
        Register(effects, "EffSimpleRemove" + letter, [=](Transform* p) { return CrushEffect(p, Tint(c)); });
        Register(effects, "EffBombRemove" + letter, [=](Transform* p) { return BombBlastEffect(p, Vivid(c)); });
        // The last argument is the direction: false leaves the beam level for the horizontal bomb,
        // true stands it up for the vertical one.
        Register(effects, "EffHBombRemove" + letter, [=](Transform* p) { return LineBlastEffect(p, Vivid(c), false); });
        Register(effects, "EffVBombRemove" + letter, [=](Transform* p) { return LineBlastEffect(p, Vivid(c), true); });
    }
    Register(effects, "ScoreEffect", ScoreEffectTemplate);
    Register(effects, "Eff_txt_5move",
             [](Transform* p) { return NoticeTemplate(p, "5 moves left!", Color::FromBytes(0xFF, 0xD5, 0x4F)); });
    Register(effects, "Eff_txt_shuffle",
             [](Transform* p) { return NoticeTemplate(p, "Shuffle!", Color::FromBytes(0x80, 0xD8, 0xFF)); });
    Register(effects, "Eff_txt_sweet_party",
             [](Transform* p) { return NoticeTemplate(p, "Sweet party!", Color::FromBytes(0xFF, 0x80, 0xAB)); });
    Register(effects, "Eff_bd_light", [](Transform* p) {
        auto* go = GameObject::Create("Light", p);
        EffectSprite(go, "glow", 10);
        Flash(go, {0.8f, 0.8f, 1}, {2.0f, 2.0f, 1}, Color::FromBytes(0xFF, 0xF1, 0x76), 0.5f);
        return go;
    });
    Register(effects, "Obstacle_bd_bag", [](Transform* p) {
        auto* go = GameObject::Create("Bag", p);
        auto* body = GameObject::Create("Body", go->transform());
        // The same sprite and body scale as the piece "BringDownObjectBag", so that the effect's
        // bag matches the piece in size.
        body->transform()->SetLocalScale({kBodyScale, kBodyScale, 1});
        EffectSprite(body, "bringdown_bag", 30);
        return go;
    });
    Register(effects, "Eff_bd_taillight", [](Transform* p) {
        auto* go = GameObject::Create("Trail", p);
        // The burst count is 0, so the particles come from the steady rate alone: 40 a second
        // living 0.4 s keep about 16 in the air. World space leaves them where they were emitted
        // while the object moves on, which draws the trail.
        ParticleSystem* particles = Burst(go, Color::FromBytes(0xFF, 0xE0, 0x82), 0, {0, 20}, {8, 14}, 0.4f);
        particles->SetLoop(true);
        particles->SetRateOverTime(40);
        particles->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
        return go;
    });

    // These pieces have no colour, hence the id -1. The powerId does not tell them apart: rainbow
    // and candy share 2, the bag and the cracker share 4, so their kind lies in the component
    // type.
    Register(pieces, "EffRainbow", [](Transform* p) { return Piece<RainbowBomb>(p, "rainbow", -1, 2); });
    Register(pieces, "EffRainbowMake", [](Transform* p) { return MakeEffect(p, Color::white()); });
    Register(pieces, "BringDownObjectBag",
             [](Transform* p) { return Piece<BringDownChip>(p, "bringdown_bag", -1, 4); });
    Register(pieces, "EffSmallCandy", [](Transform* p) { return Piece<CandyChip>(p, "candy", -1, 2); });
    Register(pieces, "EffOreoCracker", [](Transform* p) { return Piece<OreoCracker>(p, "oreo_cracker", -1, 4); });
    // The woken number chocolate: its sprite follows its colour and number.
    Register(pieces, "EffNumberChocolate", [](Transform* p) {
        // Starts as a blue 1, and the id 4 is the matching colour index. The renderer is taken
        // from the body, since the root has none.
        GameObject* root = Piece<NumberChocolateChip>(p, "number_piece_blue_1", 4, 0);
        auto* chip = root->GetComponent<NumberChocolateChip>();
        chip->spriteRenderer = chip->baseBlockAnimatedObject->GetComponent<SpriteRenderer>();
        const auto& colours = ContentArt::pieceColors();
        // Nine sprites for each colour in one flat array of 54: blue 1 goes to 4 * 9 + 1 - 1 = 36
        // and purple 9 to 5 * 9 + 9 - 1 = 53.
        for (int c = 0; c < 6; ++c)
            for (int n = 1; n <= 9; ++n)
                chip->activeBlockSprites[static_cast<std::size_t>(c * 9 + n - 1)] =
                    ContentArt::Get("number_piece_" + colours[static_cast<std::size_t>(c)] + "_" + std::to_string(n));
        return root;
    });
    RegisterMixEffectTemplates();
    RegisterCandyTemplates();
}

void RegisterPieceTemplate(const std::string& name, engine::TemplateRegistry::Builder builder) {
    Register(PieceNames(), name, std::move(builder));
}

void RegisterEffectTemplate(const std::string& name, engine::TemplateRegistry::Builder builder) {
    Register(EffectNames(), name, std::move(builder));
}

// Returns the live list, not a copy: later registrations show up in it and may invalidate
// iterators held by the caller. Reading it registers nothing.
const std::vector<std::string>& PieceTemplateNames() {
    return PieceNames();
}

const std::vector<std::string>& EffectTemplateNames() {
    return EffectNames();
}

}  // namespace content
