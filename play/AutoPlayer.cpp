#include "play/AutoPlayer.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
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

AutoPlayer::~AutoPlayer() { engine::Debug::logMessageReceived().Unsubscribe(logToken_); }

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
    const GameMain::Move& move = choice_ == Choice::BestMove ? game->ChooseBestMove(moves) : moves.front();
    const engine::Vector2 from = ScreenOf(*board, move.fromX, move.fromY);
    const engine::Vector2 toward = ScreenOf(*board, move.toX, move.toY) - from;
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
