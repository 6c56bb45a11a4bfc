/*
 * Keeps one board cell's state and tells the rest of the game when it changes. Initialize links
 * the cell to its neighbours, and walls then cut those links. Changes to what a piece's fall
 * depends on wake the cells around through SlotGravity, changes to links, block, rock candy or
 * milk move the shared road version, and piece changes move MatchRunGrid's version. Pieces and
 * blocks are also mirrored into the board's model. Jelly painting, milk filling and timed gravity
 * pauses run as routines or delayed calls, with flags that keep a repeated call from starting the
 * same work wrongly.
 */
#include "board/Slot.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/DropFrame.h"
#include "board/MatchRunGrid.h"
#include "board/RockCandy.h"
#include "board/SlotForChip.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

namespace {
// Without a loaded level the goal is NotAssign, so the jelly and milk branches stay off.
GoalTarget LevelGoal() {
    const MapData* level = MapData::main.get();
    return level ? level->target : GoalTarget::NotAssign;
}

MapBoardData* Model() {
    BoardManager* board = BoardManager::main.get();
    return board ? board->boardData : nullptr;
}

// The fill effect's angle for milk entering from a straight side.
float StraightFillAngle(Side side) {
    switch (side) {
        case Side::Top:
            return 180;
        case Side::Bottom:
            return 0;
        case Side::Right:
            return 90;
        default:
            return -90;
    }
}
}  // namespace

void Slot::Awake() {
    slotForChip = GetComponent<SlotForChip>();
    slotGravity = GetComponent<SlotGravity>();
    SlotSpriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void Slot::Recycle(const SlotState& fresh) {
    // Read as plain pointers before Renew, because the references no longer resolve once the
    // object has its new identity.
    SlotForChip* holder = slotForChip.get();
    SlotGravity* fall = slotGravity.get();
    engine::SpriteRenderer* background = SlotSpriteRenderer.get();
    gameObject()->Renew();
    // Replaces only the SlotState part: coordinates, links, walls, layers, flags and the pause
    // handle all take the template's values here. A new field that belongs to one board must go
    // into SlotState to be reset too.
    static_cast<SlotState&>(*this) = fresh;
    RoadChanged();
    MatchRunGrid::PiecesChanged();
    // The links to the object's own components, which a new identity left stale.
    slotForChip = holder;
    slotGravity = fall;
    SlotSpriteRenderer = background;
    if (holder) holder->Recycle(this);
    if (fall) fall->Recycle(this, holder);
}

void Slot::OnDestroy() {
    // Both versions move, since the cell and whatever piece it held leave the board together.
    RoadChanged();
    MatchRunGrid::PiecesChanged();
}

// ---- links and walls -----------------------------------------------------------------------

void Slot::Initialize() {
    // A second call does nothing, so links that SetWall has cut are not restored by it.
    if (initialized) return;
    BoardManager* board = BoardManager::main.get();
    // The wake at the end covers every cell a link change wakes.
    for (Side side : QbUtils::allSides) Link(side, board ? board->GetNearSlot(x, y, side) : nullptr);
    // Walls are cleared here, so SetWall and SetDropWall must come after the first Initialize;
    // earlier ones would be lost.
    for (Side side : QbUtils::straightSides) {
        wallMask[side] = false;
        dropWallMask[side] = false;
    }
    const GoalTarget goal = LevelGoal();
    if (goal == GoalTarget::Gumtrail || goal == GoalTarget::CollectCracker) {
        MilkLayer = MakeHiddenLayer("MilkLayer", false);
        // MakeHiddenLayer disables only the renderer; this call also switches off the layer's
        // first child.
        ShowMilkLayer(false);
    }
    isPausingGravity = false;
    SlotGravity::WakeAround(this);
    initialized = true;
}

// Like the gravity and drop lock setters below, this wakes the cells around but leaves the road
// version alone, because the road checks do not read these values.
void Slot::SetDropDirection(DropDirection dir) {
    dropDirection_ = dir;
    SlotGravity::WakeAround(this);
}

void Slot::SetGravity(bool takesPieces) {
    gravity = takesPieces;
    SlotGravity::WakeAround(this);
}

void Slot::SetDropLock(bool lock) {
    dropLock_ = lock;
    SlotGravity::WakeAround(this);
}

void Slot::SetNear(Side side, Slot* near) {
    // The wake runs while the old link is still in place, before Link replaces it.
    SlotGravity::WakeAround(this);
    Link(side, near);
}

void Slot::Link(Side side, Slot* near) {
    // Null is not a real side and is not stored, yet the version still moves, which costs a reader
    // at most one needless recheck.
    if (side != Side::Null) nearSlot[side] = near;
    RoadChanged();
}

namespace {
// One counter for all cells: a reader keeps the value it last saw and recomputes when the current
// one differs.
std::uint64_t roadVersion = 0;
}

std::uint64_t Slot::RoadVersion() {
    return roadVersion;
}

void Slot::RoadChanged() {
    ++roadVersion;
}

void Slot::SetWall(Side side) {
    wallMask[side] = true;
    // The neighbour's link back is cut first, while Item(side) still finds it; after the next line
    // it would be null. A wall on Right thus also empties the right neighbour's Left link. Only
    // this cell's wallMask records the wall.
    if (Slot* near = Item(side)) near->SetNear(QbUtils::MirrorSide(side), nullptr);
    SetNear(side, nullptr);
}

bool Slot::IsExistDropWall() const {
    const Side down = DropFrame::Down(dropDirection_);
    // A direction outside the table has no down side, so it has no drop wall either.
    if (down == Side::Null) return false;
    return dropWallMask[down];
}

// This getter and the ones below name neighbours relative to the drop direction, not the screen.
// In a cell that drops Right, down is the Right neighbour, up is the Left one and left is the
// Bottom one. A missing or walled-off neighbour gives null.
Slot* Slot::GetNearSlotDropUp() const {
    return Item(DropFrame::Up(dropDirection_));
}
Slot* Slot::GetNearSlotDropDown() const {
    return Item(DropFrame::Down(dropDirection_));
}
Slot* Slot::GetNearSlotDropLeft() const {
    return Item(DropFrame::Left(dropDirection_));
}
Slot* Slot::GetNearSlotDropRight() const {
    return Item(DropFrame::Right(dropDirection_));
}
Slot* Slot::GetNearSlotDropDownLeft() const {
    return Item(DropFrame::DownLeft(dropDirection_));
}
Slot* Slot::GetNearSlotDropDownRight() const {
    return Item(DropFrame::DownRight(dropDirection_));
}
Side Slot::GetSideSlotHead() const {
    return DropFrame::Up(dropDirection_);
}

// Goes by the neighbours' directions, where GetNearSlotDropUp goes by this cell's own. A cell that
// drops Down, with no feeder above and a right neighbour that drops Left, is fed from the right.
Slot* Slot::GetNearSlotDropHead() const {
    // The neighbour on side S feeds this cell when its own drop direction points back here.
    static constexpr std::pair<Side, DropDirection> kFeeders[] = {{Side::Top, DropDirection::Down},
                                                                  {Side::Bottom, DropDirection::Up},
                                                                  {Side::Right, DropDirection::Left},
                                                                  {Side::Left, DropDirection::Right}};
    // The order of the table decides when several neighbours point here: Top, Bottom, Right, then
    // Left.
    for (const auto& [side, direction] : kFeeders)
        if (Slot* near = Item(side); near && near->DropDir() == direction) return near;
    return nullptr;
}

bool Slot::GetShadow() const {
    const SlotGravity* g = slotGravity.get();
    return g && g->shadow;
}

// Walks up the chain of feeders, starting above this cell, so its own piece does not count. The
// walk ends with false at a missing feeder, a cell without gravity or a paused one, since nothing
// gets past those.
bool Slot::GetChipShadow() const {
    const Slot* first = GetNearSlotDropHead();
    for (const Slot* s = first; s && s->gravity && !s->isPausingGravity;) {
        if (s->GetChip()) return true;
        s = s->GetNearSlotDropHead();
        // Coming back to the first feeder means the feeders form a ring; this ends the walk and
        // counts as true even when no piece was found.
        if (s == first) return true;
    }
    return false;
}

// ---- contents ------------------------------------------------------------------------------

Chip* Slot::GetChip() const {
    const SlotForChip* holder = slotForChip.get();
    return holder ? holder->GetChip() : nullptr;
}

void Slot::SetChip(Chip* c) {
    SlotForChip* holder = slotForChip.get();
    // Without a holder the model is left untouched too, so the two do not drift apart.
    if (!holder) return;
    MapBoardData* model = Model();
    if (c) {
        if (model) model->chips[x][y] = c->id;
        holder->SetChip(c);
    } else {
        // In the model -1 stands for a cell without a piece. Emptying the cell also wakes the
        // cells around, as a piece may now fall in.
        if (model) model->chips[x][y] = -1;
        holder->chip.reset();
        MatchRunGrid::PiecesChanged();
        SlotGravity::WakeAround(this);
    }
}

BlockInterface* Slot::GetBlock() const {
    return block.get();
}

// Null clears the block: the model gets None and the link is emptied, but the former block's
// object is neither moved nor destroyed here.
void Slot::SetBlock(BlockInterface* b) {
    if (b) b->transform()->SetParent(transform());
    if (MapBoardData* model = Model()) model->blocks[x][y] = b ? b->blockType : IBlockType::None;
    block = b;
    RoadChanged();
}

void Slot::SetSlotBackground(int index) {
    BoardManager* board = BoardManager::main.get();
    engine::SpriteRenderer* renderer = SlotSpriteRenderer.get();
    // Only backgrounds 0 and 1 are accepted; another index keeps the current sprite.
    if (!board || !renderer || index < 0 || index > 1) return;
    renderer->SetSprite(board->SpritesSlotBackground[static_cast<std::size_t>(index)]);
}

void Slot::SetPositionByGrid() {
    if (BoardManager* board = BoardManager::main.get()) transform()->SetPosition(board->GetSlotPosition(x, y));
}

// Moves the cell one row up and its object with it, whereas MoveGrid changes only the coordinate.
// Neighbour links are not rebuilt here.
void Slot::Dig() {
    ++y;
    SetPositionByGrid();
}

engine::SpriteRenderer* Slot::MakeHiddenLayer(const char* catalogueName, bool firstInChildren) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* go = catalogue ? catalogue->GetItem(catalogueName, transform()) : nullptr;
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    // The flag true lets the search find a renderer on an inactive child as well.
    engine::SpriteRenderer* renderer = firstInChildren ? go->GetComponentInChildren<engine::SpriteRenderer>(true)
                                                       : go->GetComponent<engine::SpriteRenderer>();
    if (renderer) renderer->SetEnabled(false);
    return renderer;
}

// ---- jelly ---------------------------------------------------------------------------------

void Slot::GenerateJellyLayer() {
    JellyLayer = MakeHiddenLayer("JellyLayer", false);
}

void Slot::SpawnJellyPaintEffect() {
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JellyLayerMake);
    if (!effect) return;
    for (engine::SpriteRenderer* r : effect->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetSortingLayerName("Default");
    effect->transform()->SetParent(transform());
    effect->transform()->SetLocalPosition(engine::Vector3::zero());
    effect->transform()->SetLocalScale(engine::Vector3::one());
    // The effect goes back to its pool after the same delay that PaintJelly and
    // PaintJellyFirstRoutine wait before showing the layer, so the layer takes over as the effect
    // ends.
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), delayPaintJellyTime);
}

void Slot::PaintJelly(bool decreaseCollect) {
    if (isRailRoad || IsPaintedJelly || LevelGoal() != GoalTarget::Jelly) return;
    // Set at once, not when the layer appears 1.4 seconds later, so a second call in between
    // neither counts the goal twice nor spawns another effect.
    IsPaintedJelly = true;
    if (decreaseCollect)
        if (GameMain* game = GameMain::main.get()) game->DecreaseCollect(CollectBlockType::Jelly, false);
    SpawnJellyPaintEffect();
    SoundSFX::PlayCap(SFXIndex::JellyMake);
    // The delayed call keeps a reference to the layer and resolves it when it runs, so a layer
    // destroyed in the meantime is skipped.
    engine::Ref<engine::SpriteRenderer> layer = JellyLayer;
    Invoke(
        [layer] {
            if (engine::SpriteRenderer* r = layer.get()) r->SetEnabled(true);
        },
        delayPaintJellyTime);
}

// The opening paint of a jelly level: it takes nothing off the goal and reports its end through
// isFirstJellyComplete.
void Slot::PaintJellyFirst() {
    if (isRailRoad || IsPaintedJelly || LevelGoal() != GoalTarget::Jelly) return;
    IsPaintedJelly = true;
    StartRoutine(PaintJellyFirstRoutine());
}

engine::Routine Slot::PaintJellyFirstRoutine() {
    engine::Camera* camera = engine::Camera::main();
    // The main camera's depth is raised to 1 for the length of the effect and set to 0 afterwards.
    // The camera is looked up again after the wait, since the main camera may have changed.
    if (camera) camera->SetDepth(1);
    SpawnJellyPaintEffect();
    SoundSFX::PlayCap(SFXIndex::JellyMake);
    co_await engine::Seconds{delayPaintJellyTime};
    if (engine::SpriteRenderer* r = JellyLayer.get()) r->SetEnabled(true);
    if ((camera = engine::Camera::main())) camera->SetDepth(0);
    // Swaps are refused until this is set, so it must be reached even when there is no layer or
    // camera.
    isFirstJellyComplete = true;
}

void Slot::GenerateEmptyLayer() {
    // Mode 0, the default, makes no layer, which turns EnableEmptyLayer and DisableEmptyLayer into
    // no-ops.
    switch (jellyModeTileTestLogicIndex) {
        case 1:
            EmptyLayer = MakeHiddenLayer("JellyLayer", false);
            break;
        case 2:
            EmptyLayer = MakeHiddenLayer("Obstacle_D_Blank", true);
            break;
        case 3:
            if ((EmptyLayer = MakeHiddenLayer("Obstacle_pastrybag_tray", true))) {
                EmptyLayer->transform()->parent()->SetLocalScale({1.1f, 1.1f, 1.1f});
                EmptyLayer->SetSortingOrder(-150);
            }
            break;
        default:
            break;
    }
}

void Slot::EnableEmptyLayer() {
    if (engine::SpriteRenderer* r = EmptyLayer.get()) r->SetEnabled(true);
}

void Slot::DisableEmptyLayer() {
    if (engine::SpriteRenderer* r = EmptyLayer.get()) r->SetEnabled(false);
}

// ---- milk ----------------------------------------------------------------------------------

void Slot::ShowMilkLayer(bool show) {
    engine::SpriteRenderer* r = MilkLayer.get();
    if (!r) return;
    r->SetEnabled(show);
    // The first child draws on its own, so disabling the layer's renderer would not hide it.
    if (r->transform()->childCount() > 0) r->transform()->GetChild(0)->gameObject()->SetActive(show);
}

// Only shows the layer; the cell does not count as filled, and FillMilk can still run on it.
void Slot::FillMilkTile() {
    ShowMilkLayer(true);
}

// Collects the sides milk enters from, plays one stream effect per angle and starts the timed
// fill. IsFilledSweet turns true only when that fill ends, so a call during it is accepted and may
// add streams from sides filled since. With no side found the fill still runs, without a stream.
bool Slot::FillMilk() {
    if (IsFilledSweet) return false;
    std::vector<float> straight, diagonal;
    BoardManager* board = BoardManager::main.get();
    MapBoardData* model = Model();
    // fillingSide outlives the call, so a side that has already sent its stream does not send
    // another.
    auto taken = [this](Side side) {
        return std::find(fillingSide.begin(), fillingSide.end(), side) != fillingSide.end();
    };
    // The entrance cell has no filled neighbour to start from, so the gate's side serves as its
    // source.
    if (board && model && x == model->gateEnterX && y == model->gateEnterY) {
        const Side gate = board->GetGateDirection(model->gateEnterX, model->gateEnterY);
        if (gate != Side::Null && !QbUtils::IsDiagonalSide(gate) && !taken(gate)) {
            fillingSide.push_back(gate);
            straight.push_back(StraightFillAngle(gate));
        }
    }
    for (Side side : QbUtils::allSides) {
        const Slot* near = Item(side);
        if (!near || taken(side) || !near->IsFilledSweet) continue;
        if (!QbUtils::IsDiagonalSide(side)) {
            fillingSide.push_back(side);
            straight.push_back(StraightFillAngle(side));
            continue;
        }
        // A diagonal stream is considered only while no straight one has been found in this call.
        if (!straight.empty()) continue;
        const Side flankV = QbUtils::SideVertical(side);
        const Side flankH = QbUtils::SideHorizontal(side);
        const Slot* v = Item(flankV);
        const Slot* h = Item(flankH);
        // Besides the filled diagonal neighbour, at least one of the two cells flanking the corner
        // must have begun its fill.
        if (!((v && v->isFillSweet) || (h && h->isFillSweet))) continue;
        static constexpr std::pair<Side, float> kDiagonalAngles[] = {
            {Side::TopRight, 90}, {Side::TopLeft, 180}, {Side::BottomRight, 0}, {Side::BottomLeft, -90}};
        for (const auto& [diagonalSide, angle] : kDiagonalAngles)
            if (diagonalSide == side) diagonal.push_back(angle);
        fillingSide.push_back(side);
    }
    ShowMilkLayer(false);
    const bool useDiagonal = !diagonal.empty();
    // When there are diagonal angles only those are played, and the straight ones are passed over.
    for (float angle : useDiagonal ? diagonal : straight) {
        engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(
            useDiagonal ? SpawnStringEffectType::FillingSweetMilkDiagonal : SpawnStringEffectType::FillingSweetMilk);
        if (!effect) continue;
        effect->transform()->SetPosition(transform()->position());
        effect->transform()->SetRotationZ(angle);
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect())
            pool->Despawn(effect->transform(), fillingMilkEffectTime);
        // Counted up per effect and down again after the same time by InvokeBubbleEffectDespawn,
        // so the game's count shows how many streams are still running.
        if (GameMain* game = GameMain::main.get()) ++game->fillingMilkEffectCount;
        Invoke([this] { InvokeBubbleEffectDespawn(); }, fillingMilkEffectTime);
    }
    StartRoutine(FillMilkRoutine());
    StartRoutine(MarkFillBegun());
    return true;
}

// The fill takes 0.24 seconds in two steps. After 0.12 seconds IsEnableContinuousDiagonalFill
// turns true, and after 0.24 the layer is shown and IsFilledSweet lets neighbours draw milk from
// here. Each step moves the road version, because the road checks read this state.
engine::Routine Slot::FillMilkRoutine() {
    fillMilkFrameCount = 0;
    IsFilledSweet = false;
    RoadChanged();
    co_await engine::Seconds{0.12f};
    fillMilkFrameCount = 1;
    RoadChanged();
    co_await engine::Seconds{0.12f};
    if (engine::SpriteRenderer* r = MilkLayer.get())
        if (GameMain* game = GameMain::main.get()) r->SetSprite(game->SpriteFilledMilk);
    ShowMilkLayer(true);
    IsFilledSweet = true;
    RoadChanged();
    const MapBoardData* model = Model();
    // Milk that reaches the exit cell sets off the gate's own effect.
    if (model && x == model->gateExitX && y == model->gateExitY)
        if (BoardManager* board = BoardManager::main.get()) board->StartEffectGumtrailGateFillMilk(false);
}

engine::Routine Slot::MarkFillBegun() {
    // Waiting for the end of the frame keeps isFillSweet unset for cells examined in the same
    // frame, so a fill just begun does not open a diagonal for them yet.
    co_await engine::EndOfFrame{};
    isFillSweet = true;
    RoadChanged();
}

void Slot::InvokeBubbleEffectDespawn() {
    // The check keeps the count from going below zero, for example when it was reset while a
    // stream was still playing.
    if (GameMain* game = GameMain::main.get(); game && game->fillingMilkEffectCount > 0) --game->fillingMilkEffectCount;
}

// ---- rock candy ----------------------------------------------------------------------------

void Slot::GenerateRockCandy(int level) {
    // A cell without rock candy has no tile object: a tile of level 0 shows nothing and takes no
    // crush, as no tile at all.
    if (level <= 0) {
        rockCandy.reset();
        RoadChanged();
        return;
    }
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* go = catalogue ? catalogue->GetItem("RockCandy", transform()) : nullptr;
    if (!go) return;
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    rockCandy = go->GetComponent<RockCandy>();
    RoadChanged();
    if (RockCandy* tile = rockCandy.get()) tile->SetLevel(level);
}

void Slot::RockCandyCrush() {
    RockCandy* tile = rockCandy.get();
    // Crush is true only for the hit that clears the tile, so the rescue check does not run on
    // hits that merely lower the level.
    if (tile && tile->Crush())
        if (GameMain* game = GameMain::main.get()) game->CheckRescueGingerMan(x, y);
}

// Clears the tile whatever its level, without the goal count or the rescue check that a crush
// brings.
void Slot::RockCandyRemove() {
    if (RockCandy* tile = rockCandy.get()) tile->Remove();
}

bool Slot::IsExistRockCandy() const {
    const RockCandy* tile = rockCandy.get();
    return tile && tile->Level() > 0;
}

// ---- gravity pause -------------------------------------------------------------------------

void Slot::PauseGravity(float time) {
    // A new pause replaces the running one: PauseGravity(0.5) followed at once by PauseGravity(2)
    // releases the cell after 2 seconds, because the first timer is stopped here.
    if (pauseRoutine_) StopRoutine(pauseRoutine_);
    pauseRoutine_ = {};
    isPausingGravity = true;
    SlotGravity::WakeAround(this);
    if (time > 0) {
        isInfinityPauseGravity = false;
        pauseRoutine_ = StartRoutine(ReleaseGravityAfter(time));
    } else {
        // A time of 0 or less pauses the cell with no timer, until ResumeGravity or a later timed
        // pause ends it.
        isInfinityPauseGravity = true;
    }
}

void Slot::ResumeGravity() {
    if (pauseRoutine_) StopRoutine(pauseRoutine_);
    pauseRoutine_ = {};
    isPausingGravity = false;
    isInfinityPauseGravity = false;
    SlotGravity::WakeAround(this);
}

engine::Routine Slot::ReleaseGravityAfter(float time) {
    co_await engine::Seconds{time};
    // The timer releases the cell only if the pause has not become an unlimited one.
    if (!isInfinityPauseGravity) {
        isPausingGravity = false;
        SlotGravity::WakeAround(this);
    }
    // The handle is dropped at the end, so a later pause or resume does not try to stop a finished
    // routine.
    pauseRoutine_ = {};
}
