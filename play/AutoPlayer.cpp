#include "play/AutoPlayer.h"

#include <algorithm>
#include <optional>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/CollectBlockType.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
constexpr std::string_view kWinLine = "ResultGameWin";
constexpr std::string_view kLossPrefix = "ResultGameLose : ";
// The drag's length in pixels and frames: past the board's drag threshold, as a quick flick.
constexpr float kDragPixels = 50.0f;
constexpr int kDragFrames = 4;
// A drag that started no turn within this many frames (the swap went back) is given up on.
constexpr int kDragPatience = 60;

struct Drag {
    int x, y;
    Side side;
};

// Whether a candy rolled from cell toward side goes into a pocket: every cell on the way exists,
// can be crushed and holds no free candy it would merge with.
bool RollsIntoPocket(const Slot& cell, Side side) {
    for (const Slot* next = cell.Item(side); next; next = next->Item(side)) {
        if (!next->canBeCrush) return false;
        const BlockInterface* block = next->GetBlock();
        if (block && block->blockType == IBlockType::Pocket) return true;
        const Chip* chip = next->GetChip();
        if (!block && chip && chip->chipType == ChipType::CandyChip) return false;
    }
    return false;
}

// While candies are still wanted in pockets, a free candy lined up with one, and the side to drag
// it toward: the hint never rolls a candy by a plain drag, a player who sees the line does.
std::optional<Drag> CandyForPocket(const BoardManager& board, const GameMain& game) {
    if (game.countOfEachTargetCountPreValue[static_cast<std::size_t>(CollectBlockType::PocketCandy)] <= 0)
        return std::nullopt;
    for (const auto& [key, ref] : board.slots) {
        const Slot* cell = ref.get();
        const Chip* chip = cell ? cell->GetChip() : nullptr;
        if (!chip || chip->chipType != ChipType::CandyChip || cell->GetBlock()) continue;
        for (Side side : QbUtils::straightSides) {
            const Slot* near = cell->Item(side);
            if (near && near->canBeControl && RollsIntoPocket(*cell, side)) return Drag{cell->x, cell->y, side};
        }
    }
    return std::nullopt;
}

engine::Vector2 ScreenOf(BoardManager& board, int x, int y) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 p = camera->WorldToScreenPoint(board.GetSlotPosition(x, y));
    return {p.x, p.y};
}
}  // namespace

AutoPlayer::AutoPlayer(Choice choice) : choice_(choice) {
    logToken_ = engine::Debug::logMessageReceived().Subscribe(
        [this](const std::string& message, engine::LogType, const std::string&) {
            if (outcome_ != Outcome::Playing) return;
            // The result comes once the board has settled, so the last turn is complete.
            if (message == kWinLine || message.starts_with(kLossPrefix)) CountSettledTurn();
            if (message == kWinLine) {
                outcome_ = Outcome::Won;
            } else if (message.starts_with(kLossPrefix)) {
                outcome_ = Outcome::Lost;
                lossReason_ = message.substr(kLossPrefix.size());
            }
        });
}

AutoPlayer::~AutoPlayer() {
    engine::Debug::logMessageReceived().Unsubscribe(logToken_);
}

bool AutoPlayer::ReadyForSwap() {
    const GameMain* game = GameMain::main.get();
    const PopupManager* popups = PopupManager::Instance();
    return game && game->isPlaying && game->isTurnResultEnd && !game->isGameResult && GameMain::CanIWait() &&
           game->MoveCount() > 0 && Slot::isFirstJellyComplete && !(popups && popups->CurrentPopup);
}

bool AutoPlayer::PutTutorialCardAway() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups || popups->CurrentPopupType != PopupType::PopupLiteTutorial || !popups->CurrentPopup) return false;
    popups->CurrentPopup->OnEventClose();
    return true;
}

bool AutoPlayer::DragPending() {
    if (!dragPending_) return false;
    if (!engine::ScriptedInput::idle()) return true;
    // Once the drag has been played out, a turn that started makes the board busy at once.
    if (!ReadyForSwap() || ++framesSinceDrag_ > kDragPatience) dragPending_ = false;
    return dragPending_;
}

void AutoPlayer::CountSettledTurn() {
    const GameMain* game = GameMain::main.get();
    if (!game) return;
    // A move is used as its swap ends, before its matches; a swap that went back used none.
    const int moves = game->MoveCount();
    if (countedMoveCount_ >= 0 && moves < countedMoveCount_) {
        turnsSettled_ += countedMoveCount_ - moves;
        cascades_ += std::max(0, game->ComboCount() - 1);
    }
    countedMoveCount_ = moves;
}

void AutoPlayer::BeforeFrame() {
    if (outcome_ != Outcome::Playing || PutTutorialCardAway()) return;
    if (DragPending() || !ReadyForSwap()) return;
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    if (!game || !board) return;
    CountSettledTurn();
    const std::vector<GameMain::Move> moves = game->FindMoves(false);
    // A board without moves is the reshuffle's to mend.
    if (moves.empty()) return;
    if (game->MoveCount() == draggedAtMoves_ && game->Score() == draggedAtScore_) {
        if (++dragsWithoutProgress_ >= kMaxDragsWithoutProgress) {
            outcome_ = Outcome::Stuck;
            return;
        }
    } else {
        dragsWithoutProgress_ = 0;
    }
    draggedAtMoves_ = game->MoveCount();
    draggedAtScore_ = game->Score();
    Drag drag{};
    if (const auto candy = choice_ == Choice::BestMove ? CandyForPocket(*board, *game) : std::nullopt) {
        drag = *candy;
    } else {
        const GameMain::Move& move = choice_ == Choice::BestMove ? game->ChooseBestMove(moves) : moves.front();
        const int dx = move.toX - move.fromX, dy = move.toY - move.fromY;
        drag = {move.fromX, move.fromY, dx > 0 ? Side::Right : dx < 0 ? Side::Left : dy > 0 ? Side::Top : Side::Bottom};
    }
    const int dx = drag.side == Side::Right ? 1 : drag.side == Side::Left ? -1 : 0;
    const int dy = drag.side == Side::Top ? 1 : drag.side == Side::Bottom ? -1 : 0;
    const engine::Vector2 from = ScreenOf(*board, drag.x, drag.y);
    const engine::Vector2 toward = ScreenOf(*board, drag.x + dx, drag.y + dy) - from;
    const float length = toward.magnitude();
    if (length <= 0) return;
    engine::ScriptedInput::Drag(from, from + toward * (kDragPixels / length), kDragFrames);
    dragPending_ = true;
    framesSinceDrag_ = 0;
    ++movesDragged_;
}

AutoPlayer::Outcome AutoPlayer::Play(int maxFrames) {
    engine::Engine& engine = engine::Engine::Get();
    for (int i = 0; i < maxFrames && outcome_ == Outcome::Playing; ++i) {
        BeforeFrame();
        engine.Step();
        ++frames_;
    }
    return outcome_;
}
