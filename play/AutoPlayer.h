#pragma once
// Plays the running level headless as a player would: whenever a swap would be accepted, it drags
// the piece of its chosen move toward its partner through scripted input (the best-move player
// first drags a candy lined up with a pocket while the pocket goal is open), and it puts a level's
// tutorial card away. It follows the level's end through the log lines of the win and loss
// entries, which a test play also writes, and gives up on a play that no longer moves on: one
// whose last drags changed neither the moves left nor the score.
#include <string>

#include "engine/core/Event.h"

class AutoPlayer {
public:
    // Stuck: kMaxDragsWithoutProgress drags in a row changed neither the moves left nor the score,
    // a fault of the play (a swap offered that the board does not take), not a loss.
    enum class Outcome { Playing, Won, Lost, Stuck };
    static constexpr int kMaxDragsWithoutProgress = 200;
    // Which of the move finder's moves it plays: the hint's choice (the best move), or the first
    // in the finder's board order (a player who takes the first swap that works).
    enum class Choice { BestMove, FirstListed };

    explicit AutoPlayer(Choice choice = Choice::BestMove);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // A swap would be accepted now: play runs, the turn is settled, the board is idle, moves are
    // left, the first jelly paint is complete and no popup is open.
    static bool ReadyForSwap();
    // Closes the level's tutorial card when it is on top, as its OK button does; true when it did.
    static bool PutTutorialCardAway();

    // Runs frames of the running engine, dragging a move whenever one would be accepted, until the
    // level is won or lost, the play is stuck or maxFrames have run. Gives the outcome so far.
    Outcome Play(int maxFrames);
    // Queues the drag of the chosen move when a swap would be accepted and no drag of this player
    // is still on its way. Call it once before each frame; Play does.
    void BeforeFrame();

    Outcome outcome() const { return outcome_; }
    // The reason of the loss entry ("ScoreNoStar", "MissionFailed", "ShuffleLimit"); empty otherwise.
    const std::string& lossReason() const { return lossReason_; }
    int frames() const { return frames_; }
    int movesDragged() const { return movesDragged_; }
    // Turns whose move was used and whose matches have all been made, and the cascades of those
    // turns: the matches a turn made after its first.
    int turnsSettled() const { return turnsSettled_; }
    int cascades() const { return cascades_; }

private:
    // True while the last drag has neither started a turn nor been given up on.
    bool DragPending();
    // Counts the last turn in once its move is used and its board has settled, before the next
    // swap starts a new match count.
    void CountSettledTurn();

    Choice choice_;
    engine::EventToken logToken_ = 0;
    Outcome outcome_ = Outcome::Playing;
    std::string lossReason_;
    int frames_ = 0;
    int movesDragged_ = 0;
    bool dragPending_ = false;
    int framesSinceDrag_ = 0;
    int turnsSettled_ = 0;
    int cascades_ = 0;
    // The move count when the last turn was counted in; -1 before the first.
    int countedMoveCount_ = -1;
    // The moves left and the score at the last drag, and the drags since either changed.
    int draggedAtMoves_ = -1;
    int draggedAtScore_ = -1;
    int dragsWithoutProgress_ = 0;
};
