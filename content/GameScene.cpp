/*
 * Sets up the play scene in two stages. RegisterGameScenes does the global setup (callbacks, layer
 * names, the effect sorting layer) and hands builder functions to the template and scene
 * registries. BuildGameScene then runs from the registry: it makes one root, hangs the cameras,
 * board, play controller and assistants under it and fills their fields. Templates and catalogue
 * entries are joined by name alone, so a string has to be the same in both places.
 */
#include "content/GameScene.h"

#include <string>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/ControlAssistant.h"
#include "board/RockCandy.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGravity.h"
#include "content/EffectParts.h"
#include "content/GameHud.h"
#include "content/GamePoolScene.h"
#include "content/GameWiring.h"
#include "content/ObstacleTemplates.h"
#include "content/RoadTemplates.h"
#include "content/art/ContentArt.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenPosition.h"
#include "pieces/AnimationBringdownEntry.h"
#include "pieces/AnimationBringdownExit.h"
#include "pieces/AnimationController.h"
#include "pieces/Lightning.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/RotationCheckGameCamera.h"
#include "play/ScoreManager.h"
#include "screens/SceneGame.h"

namespace content {
namespace {
using namespace engine;

// Half the height of the portrait reference: one world unit per reference pixel.
constexpr float kOrthographicSize = 640;
// The object layer of UI canvases.
constexpr int kUiLayer = 5;

// Returns the renderer for callers that keep it. The orders used in this scene stack from the
// back: background -100, slot -20, jelly -18, milk -17, rock candy -15, marks -5, cow bell 2; a
// new tile needs a number that fits between its neighbours.
SpriteRenderer* Sprite(GameObject* go, const std::string& sprite, int order) {
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(ContentArt::Get(sprite));
    renderer->SetSortingOrder(order);
    return renderer;
}

// Both variants give an object named "Slot" with the same components; a rail slot just lacks the
// slot_light sprite. The collider takes its size from the board's own slotoffset, so it follows
// that constant when it changes.
GameObject* SlotTemplate(Transform* parent, bool rail) {
    auto* go = GameObject::Create("Slot", parent);
    if (!rail) Sprite(go, "slot_light", -20);
    go->AddComponent<BoxCollider2D>()->SetSize({BoardManager::slotoffset, BoardManager::slotoffset});
    go->AddComponent<Slot>()->gravity = true;
    go->AddComponent<SlotForChip>();
    go->AddComponent<SlotGravity>();
    return go;
}

// An entry or exit mark that bobs a little along the drop direction when it plays.
GameObject* MarkTemplate(Transform* parent, bool exit) {
    auto* go = GameObject::Create(exit ? "BringDownEndInfo" : "BringDownStartInfo", parent);
    auto* art = GameObject::Create("Arrow", go->transform());
    Sprite(art, exit ? "mark_exit" : "mark_entry", -5);
    auto* bob = art->AddComponent<TweenPosition>();
    bob->from = Vector3::zero();
    bob->to = {0, -6, 0};
    bob->duration = 0.5f;
    bob->style = TweenComponent::Style::PingPong;
    // Stays off so that the mark rests in place. Once enabled, PingPong takes it from 0 to -6 in
    // half a second and back in the next, one full bob a second.
    bob->SetEnabled(false);
    if (exit)
        go->AddComponent<AnimationBringdownExit>();
    else
        go->AddComponent<AnimationBringdownEntry>();
    return go;
}

GameObject* RockCandyTemplate(Transform* parent) {
    auto* go = GameObject::Create("RockCandy", parent);
    auto* renderer = Sprite(go, "rock_candy_1", -15);
    auto* effectObject = GameObject::Create("Hit", go->transform());
    auto* effect = effectObject->AddComponent<ParticleSystem>();
    effect->SetPlayOnAwake(false);
    effect->SetLoop(false);
    effect->SetDuration(0.3f);
    effect->SetStartLifetime({0.3f, 0.5f});
    effect->SetStartSpeed({60, 140});
    effect->SetStartSize({6, 12});
    effect->SetStartColor(Color::FromBytes(0xB3, 0xE5, 0xFC));
    // With no steady rate the burst is the only source: 10 particles at time 0 of each play. They
    // live up to 0.5 s, so the last ones outlast the 0.3 s duration by 0.2 s.
    effect->SetRateOverTime(0);
    effect->SetBursts({{0, 10}});
    auto* tile = go->AddComponent<RockCandy>();
    tile->MainSpriteRenderer = renderer;
    tile->Effect = effect;
    tile->Sprites = {ContentArt::Get("rock_candy_1"), ContentArt::Get("rock_candy_2")};
    return go;
}

// Serves both milk and jelly. The name goes to the object only, so the template key given at
// registration has to be kept equal by hand.
GameObject* LayerTemplate(Transform* parent, const char* name, const std::string& sprite, int order) {
    auto* go = GameObject::Create(name, parent);
    Sprite(go, sprite, order);
    GameObject::Create("Shine", go->transform());
    return go;
}

GameObject* LightningTemplate(Transform* parent) {
    auto* go = GameObject::Create("Lightning", parent);
    auto* line = go->AddComponent<LineRenderer>();
    // Points count as world positions, so the bolt can join two places on the board wherever its
    // parent sits.
    line->SetUseWorldSpace(true);
    line->SetStartWidth(7);
    line->SetEndWidth(3);
    auto* bolt = go->AddComponent<Lightning>();
    bolt->sortingLayer = kEffectSortingLayer;
    bolt->sortingOrder = 10;
    return go;
}

// The lambdas bind the argument that tells two variants of one builder apart: true makes the rail
// slot in SlotTemplate and the exit mark in MarkTemplate.
void RegisterBoardTemplates() {
    TemplateRegistry::Register("SlotEmpty", [](Transform* p) { return SlotTemplate(p, false); });
    TemplateRegistry::Register("SlotEmptyRail", [](Transform* p) { return SlotTemplate(p, true); });
    TemplateRegistry::Register("BringDownEndInfo", [](Transform* p) { return MarkTemplate(p, true); });
    TemplateRegistry::Register("BringDownStartInfo", [](Transform* p) { return MarkTemplate(p, false); });
    TemplateRegistry::Register("CowBell", [](Transform* p) {
        auto* go = GameObject::Create("CowBell", p);
        Sprite(go, "cow_bell", 2);
        return go;
    });
    TemplateRegistry::Register("RockCandy", RockCandyTemplate);
    TemplateRegistry::Register("MilkLayer",
                               [](Transform* p) { return LayerTemplate(p, "MilkLayer", "milk_tile", -17); });
    TemplateRegistry::Register("JellyLayer",
                               [](Transform* p) { return LayerTemplate(p, "JellyLayer", "jelly_tile", -18); });
    TemplateRegistry::Register("Lightning", LightningTemplate);
    RegisterObstacleTemplates();
    RegisterRoadTemplates();
}

// Every camera made here gets the same half height, so a world unit covers the same number of
// pixels in each and the overlays keep the board's scale. Depth sets the drawing order: board 0,
// panel 1, effects 2.
Camera* MakeCamera(const char* name, Transform* parent, float depth) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetDepth(depth);
    return camera;
}

// The play scene's music: the connection "BGM" the level start plays.
void RegisterGameMusic() {
    for (const char* clip : {"GameBGM_1", "GameBGM_2"}) SoundManager::AddMusicClip(clip);
    SoundManager::AddConnection("BGM", {"GameBGM_1", "GameBGM_2"});
    SoundManager::AddMusicClip("EpisodeClearBGM");
    SoundManager::AddConnection("EpisodeClear", {"EpisodeClearBGM"});
}

// The cameras come early because later steps take them: GameMain and the panel need the HUD
// camera, ControlAssistant the board camera.
void BuildGameScene() {
    auto* root = GameObject::Create("Game");
    Transform* r = root->transform();
    root->AddComponent<SceneGame>()->PrefabGamePlayingPool = "PrefabGamePlayingPool";
    RegisterGameMusic();

    Camera* boardCamera = MakeCamera("Main Camera", r, 0);
    boardCamera->gameObject()->SetTag("MainCamera");
    boardCamera->SetBackgroundColor(Color(0.14f, 0.22f, 0.38f, 1));
    // Starts from all layers and clears two bits, leaving each of those layers to its own camera.
    // For the UI layer 1 << 5 is 32; without dropping that bit the board camera would draw the
    // panel a second time.
    boardCamera->SetCullingMask(~((1 << kEffectCameraLayer) | (1 << kUiLayer)));
    // The HUD camera sees the panel's canvas only; goal items fly over it on the effect camera.
    Camera* hudCamera = MakeCamera("UIGameCamera", r, 1);
    // Clears depth alone, so the board drawn before stays visible around the panel; clearing
    // colour would blank it. The effect camera does the same over both.
    hudCamera->SetClearFlags(CameraClearFlags::Depth);
    hudCamera->SetCullingMask(1 << kUiLayer);
    // The effect camera rides with the board camera: effects and flying goal items stay over the
    // board when the camera slides to the next board of a road level.
    Camera* effectCamera = MakeCamera("GameEffectCamera", boardCamera->transform(), 2);
    effectCamera->SetClearFlags(CameraClearFlags::Depth);
    effectCamera->SetCullingMask(1 << kEffectCameraLayer);

    // The background rides with the board camera, so it stays behind the board when the camera
    // slides to the next board of a road level.
    auto* background = GameObject::Create("Background", boardCamera->transform());
    background->transform()->SetPosition({0, 0, 5});
    Sprite(background, "board_back", -100);

    auto* board = GameObject::Create("Board", r)->AddComponent<BoardManager>();
    board->SpritesSlotBackground = {ContentArt::Get("slot_light"), ContentArt::Get("slot_dark")};
    board->PrefabBoardOutlines = BoardOutlineTemplateNames();

    auto* controller = GameObject::Create("GameMain", r)->AddComponent<GameMain>();
    controller->UIGameCamera = hudCamera;
    controller->GameEffectCamera = effectCamera;
    controller->SpriteFilledMilk = ContentArt::Get("milk_filled");
    controller->PrefabTutorialOutlineEffect = kTutorialOutlineTemplate;
    controller->PrefabTutorialGuideCursor = kTutorialCursorTemplate;
    // Its per-frame work starts when the first board is built.
    controller->SetEnabled(false);

    GameObject::Create("ControlAssistant", r)->AddComponent<ControlAssistant>()->controlCamera = boardCamera;
    GameObject::Create("AnimationAssistant", r)->AddComponent<AnimationAssistant>();
    GameObject::Create("ScoreManager", r)->AddComponent<ScoreManager>();
    auto* catalogue = GameObject::Create("ContentAssistant", r)->AddComponent<ContentAssistant>();
    // These names are the keys registered in RegisterBoardTemplates, so a rename there has to be
    // made here too. Obstacles and roads bring their own name lists instead.
    for (const char* item : {"SlotEmpty", "SlotEmptyRail", "BringDownEndInfo", "BringDownStartInfo", "CowBell",
                             "RockCandy", "MilkLayer", "JellyLayer", "Lightning"})
        catalogue->cItems.push_back({item, "Board"});
    for (const std::string& item : ObstacleCatalogueNames()) catalogue->cItems.push_back({item, "Obstacle"});
    for (const std::string& item : RoadCatalogueNames()) catalogue->cItems.push_back({item, "Road"});
    GameObject::Create("AnimationController", r)->AddComponent<AnimationController>();
    BuildGamePanel(r, hudCamera);
    GameObject::Create("RotationCheckGameCamera", r)->AddComponent<RotationCheckGameCamera>();
}
}  // namespace

// The layers are set up before the templates, so they exist by the time anything is built on them.
// WireGameLayers ignores a second call by itself; the other steps have no such check here.
void RegisterGameScenes() {
    WireGameLayers();
    LayerMask::SetLayerName(kEffectCameraLayer, "GameEffect");
    LayerMask::SetLayerName(kUiLayer, "UIInGame");
    SortingLayer::Add(kEffectSortingLayer);
    RegisterBoardTemplates();
    RegisterGamePoolScene();
    SceneRegistry::Register("Game", [](Scene&) { BuildGameScene(); });
}

}  // namespace content
