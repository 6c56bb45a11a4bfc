#pragma once
// The play controller: runs one level of the play scene. Busy work is counted, not locked: every
// running animation, match, roll, fall, milk fill and flying move effect raises one of the
// counters below while it runs, and every waiting step polls a predicate built from them.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/SpawnStringEffectType.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "frame/PopupType.h"
#include "level/BoardPosition.h"
#include "level/CollectBlockType.h"
#include "level/GoalTarget.h"
#include "level/RescueGingerManSize.h"
#include "play/GameFailResultReason.h"

namespace engine {
class Camera;
class GameObject;
class SpawnPool;
class Sprite;
}  // namespace engine
class Chip;
class MapData;
class MapDataMovingSlot;
class MapDataRotationSlot;
class MatchRunGrid;
class Slot;

class GameMain : public engine::Component {
public:
    ENGINE_NESTED_ENUM(VSTurn, int, Player = 0, CPU = 1)

    // One match found at a cell by the cell's match scan.
    struct Solution {
        int aiBackStoneCount = 0;
        int aiBackStoneIncludeRescueGingerManCount = 0;
        int aiBackStoneNullCount = 0;
        int boxCombinationCount = 0;
        std::array<bool, 4> boxCombinationPos{};
        int color = 0;
        int count = 0;
        bool h = false;
        int itemBlock33Count = 0;
        int itemBlock41Count = 0;
        int itemBlock51Count = 0;
        int negH = 0, negV = 0, posH = 0, posV = 0;
        int potential = 0;
        bool v = false;
        int x = 0, y = 0;
        bool operator==(const Solution&) const = default;
    };

    // A candidate swap of two neighbouring cells.
    struct Move {
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
        int potencial = 0;
        std::optional<Solution> solution;
        bool operator==(const Move&) const = default;
    };

    // One cell's move in a moving board part.
    struct FromToCoordinate {
        int FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    };

    static inline engine::Ref<GameMain> main;
    static constexpr float BounceTweenTime = 0.3f;
    static constexpr float BlockDropDelayTime = 0.15f;
    static constexpr float throwFlyingTime = 0.5f;
    static constexpr float CrowMovingTime = 0.583f;
    static constexpr float waitingTimeMovingBoardByOne = 0.4f;
    static inline int retryCount = 0;
    static inline bool showForceAD = true;
    static inline int DefaultSortingLayerID = 0;
    static inline int GameEffectSortingLayerID = 0;

    // Scene data.
    engine::Ref<engine::Camera> UIGameCamera;
    engine::Ref<engine::Camera> GameEffectCamera;
    std::shared_ptr<engine::Sprite> SpriteFilledMilk;
    std::string PrefabTutorialOutlineEffect;
    std::string PrefabTutorialGuideCursor;

    engine::SoundHandle loopSound;
    engine::SoundHandle endSound;

    // ---- state and predicates (GameMainState.cpp) ----------------------------------------------------

    // Session and turn state.
    bool isPlaying = false;
    bool isGameResult = false;
    bool isBonusTime = false;
    bool waitContinue = false;
    bool isTurnResultEnd = true;
    bool isFirstBoardSetting = false;
    bool IsMovingNextMap = false;
    bool isLockDrop = false;
    bool isJustGenerateChip = false;
    bool firstChipGeneration = false;
    bool outOfGame = false;
    bool doingStartCameraTween = false;
    int moveCount = 0;
    int score = 0;
    int StarPoint = 0;
    int remainMoveCount = 0;
    GameFailResultReason failReason = GameFailResultReason::None;
    int eventCount = 0;
    int lastMovementId = 0;
    int swapEvent = 0;
    float timeLeft = 0;
    int shuffleOrder = 0;
    int shuffleOccurredCount = 0;
    bool isRecvLevelFailBonus = false;
    bool alredyGetMoveByAD = false;
    bool IsUseBooster = false;
    bool IsGettingItem = false;
    std::array<bool, 81> isChecked{};
    // The (from, to) cells of the slot moves of one moving-part step, in the order they were made.
    std::vector<std::pair<BoardPosition, BoardPosition>> moveGeneratorPosition;
    bool soundBlockCrushCap = false;
    bool soundBlockDropCap = false;

    // Busy counters.
    int animate = 0;
    int matching = 0;
    int rolling = 0;
    int gravity = 0;
    int fillingMilkEffectCount = 0;
    int throwingMoveEffectCount = 0;
    int throwingCollectItemCount = 0;

    // Predicates over GameMain::main; false when there is no play controller.
    static bool CanIWait();
    static bool CanIMatch();
    static bool CanIAnimate();
    static bool CanINextTurn();
    static bool CanIShuffle();
    static bool CanIGravity();
    static bool IsCompletedThrowCollectItem();
    static bool CanMoveBoard();
    static bool CanISpewCandyFactory();

    void EventCounter() { ++eventCount; }
    int GetMovementID() { return ++lastMovementId; }
    int ComboCount() const { return comboCount_; }
    void IncCombo();
    void StartCombo() { comboCount_ = 0; }
    int Score() const { return score; }
    void SetScore(int value);
    int MoveCount() const { return moveCount; }
    void SetMoveCount(int value);
    void IncreaseMoveCount(int count) { SetMoveCount(moveCount + count); }
    VSTurn CurrentTurn() const { return currentTurn_; }
    void SetCurrentTurn(VSTurn turn) { currentTurn_ = turn; }
    bool IsGameSuccess(bool isPreValueCheck);
    void SetBestMovesNull() { bestMove.reset(); }
    void PlaySoundBlockRemove();
    void PlaySoundBlockDrop();
    void Continue();

    // The level reset of the first board and the reset of every board.
    static void Reset();
    static void ResetBoard();

    // The player watched a rewarded advert for extra moves in the level-start flow (the goal
    // message sets it); the first board then gets them.
    static inline bool movesByAdvert = false;

    // Publishes the controller and looks up the sorting layers.
    void Awake() override;
    // Clears the two sound marks.
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventToken backToken_ = 0;
    int comboCount_ = 0;
    VSTurn currentTurn_ = VSTurn::Player;

public:
    // ---- level start, session loop and results (GameMainSession.cpp) ---------------------------------

    // Level start: the player started the level from its start popup (a life is taken).
    static void CompleteGameStart();
    // Builds the level model of that level number, makes it current and starts it.
    void StartProto(int level);
    // Starts a level from a level model: the board, the session routines, the goal message
    // (none in a test play from the level editor), the goal jingle and the board's scale-in.
    void StartProto(std::shared_ptr<MapData> mapData);
    // Stops every routine of both schedulers and starts the session loop, the road routine (road
    // levels), the hint routine and the per-frame match resolution, in that order.
    void StartSession(GoalTarget sessionType, int limitationType);
    // The goal message's close.
    void OnMessageStartCompleted();
    void ProcessAfterOnMessageStartCompleted();
    // The level-start routine: the first dynamic-board step and the bonus pieces of the advert,
    // the pre-boosters and the losing streak.
    engine::Routine FirstDyanmicBoard(float delayTime);
    // Places one bonus piece on a random uncovered plain piece (buff 2 candy, 3 and 4 line bombs,
    // 5 bomb, 6 rainbow bomb), or with buff 12 gives moveCount moves.
    engine::Routine PlayWithBuffItems(int buffID, int moveCount);
    // The session loop: waits while paused; on an idle board wins when every goal counter is 0,
    // loses when the moves are used up with the goal open, gates the next turn and checks for a
    // reshuffle after each new event. Only a win ends it.
    engine::Routine GamePlaySession();
    engine::Routine GumtrailRoutine();
    engine::Routine WaitConnectedGumtrail();
    engine::Routine SoundConnectDelay(float delay);
    void PlayGameBGM();

    // A test play: the scene before the play scene was the level editor's or the level-test tool's.
    static bool IsTestPlay();

private:
    // A level start's life (none while lives are unlimited) and its start records.
    static void TakeLifeForLevel(int gid, bool holdLifeCounter);
    // Bonus pieces placed (and extra moves given) by PlayWithBuffItems so far.
    int buffItemsGiven_ = 0;

public:
    // ---- win and the end-of-level bonus (GameMainWin.cpp) ----------------------------------------

    // The session loop's win: "game_end", the bonus show, the streak reset; a test play goes straight
    // back to the editor. Logs "ResultGameWin".
    void ResultGameWin();
    void DoStartSweetFestival();
    // The bonus show: each move left becomes a line bomb or bomb on a plain piece (3000 each), and
    // every special left is set off, pass after pass, until none is left.
    engine::Routine ProcessSweetFestival();
    // The skip button: the show stops, and every move left when it began counts 10000.
    void SkipGameEndBonus();
    // Saves the score with at least one star, then the result flow.
    void PopupOpenWin();
    void DoGameResultProcess(bool isSuccess, GameFailResultReason reason);
    void OpenClearPopup();
    void OnEventCloseBonusLevelClearReward();
    void OnEventWinPopupNext();
    void OnEventWinPopupClose();
    void PlayNextLevel();
    void GotoGameToLobby(bool isWin);
    // Back to the scene the test play came from (the level editor or the level-test tool) when it
    // is open; a play started without it has nowhere to go back to.
    void BackToMapTool();
    // Where the stars are saved and reported: never below 1.
    static int ReportedStars(int starPoint) { return starPoint < 1 ? 1 : starPoint; }

    // ---- loss, continue, quit and retry (GameMainLoss.cpp) -------------------------------------------

    // The session loop's or the reshuffle's loss; logs "ResultGameLose : " and the reason.
    void ResultGameLose(GameFailResultReason reason);
    // The losing-streak bonus, then the game over popup.
    engine::Routine PopupFiveMoveMore(GameFailResultReason reason);
    // PopupGameOver below 2 goal objects left in all (a score-only level too), else
    // PopupGameOverCollectInfo.
    PopupType GetGameOverPoupupType() const;
    // The bonus specials of a losing streak, in order (buff 5 bomb, 3 and 4 line bombs).
    static std::vector<int> StreakBonusBuffs(int streak);
    void PopupOpenLose();
    void AppEventGameFail();
    // The analytics of a level's end, in the order the back-ends read them: the result event, the
    // unmatched swaps, the special pieces, the reshuffles, the first loss, then the level record.
    void SendLevelEndEvents(bool cleared, GameFailResultReason reason, int stars, int movesLeft);
    void ProcessGameLose();
    void OpenFailPopup();
    // Bought or earned moves were added: play goes on.
    void DoGameContinue();
    void OnPressButtonExit();
    void OnEventGameRetry();
    // Leaves the level after both schedulers' routines are stopped and the board removed; with
    // IsExitRetry it restarts it.
    void ProcessGameQuit(bool IsExitRetry);

    // ---- turn cycle, after-turn steps, match resolution, notices (GameMainTurn.cpp) ------------------

    // Timing values.
    float showTextEffectBaseDelayTime = 0.9f;
    float MoveRailAnimationDuration = 0.4f;
    float RoationBoardAnimationDuration = 0.5f;
    float waitingTimeOfMoveBoard = 0.2f;
    float movingSlotTime = 1.0f;
    engine::Ease movingSlotEase = engine::Ease::Linear;

    // Turn cycle: a turn starts with a swap and ends, its move used, when the board is settled
    // and every after-turn step has run.
    void TurnStart();
    void TurnEnd(bool passToBossTurn);
    // A booster use is a turn that uses no move.
    void TurnEndAfterUsingBooster();
    engine::Routine WaitPlayResult();
    engine::Routine WaitPlayResultAfterUsingBooster(bool firstMove);
    engine::Routine WaitDynamicBoard(bool firstMove, float delayTime);
    engine::Routine WaitDynamicBoardCommon(bool moveBoardForce);
    // Digging levels: whether the next dig line is due (the furthest dig block within two lines
    // of the entry edge, and lines left); sets the duration and ease of the scroll step.
    bool CheckDiggingCondition();

    // After-turn steps of crows, pastry bags and slimes; they come with those obstacles.
    engine::Routine DoMoveCrow();
    engine::Routine DoShotPastryBag();
    engine::Routine DoBreedingSlime();
    // Slime breedings run side by side: the first to start takes play and drops away, the last to
    // end gives them back and recomputes the slide shading.
    void BreedingStarted();
    void BreedingEnded();
    int RunningBreedings() const { return runningBreedings_; }

    // The match-end routine of a settled cascade: once the board is idle, the candy factories that
    // are full may spew (canBombCandyFactory) until each has ended and none has spewed for 0.2 s;
    // then, on a digging level whose next line is due, the dig scroll.
    engine::Routine DoMatchEndProcess();
    // Whether a settled cascade runs the match-end routine: no result yet, and a candy factory on
    // the board or a digging level.
    bool NeedsMatchEndProcess() const;

    // Match resolution: each frame the match of highest potential (the first found on ties) is
    // resolved. A routine of the second scheduler, reading GameMain::main every frame. A still
    // board found without a match is not read again until a cell, a piece or the board changes
    // (Slot::RoadVersion, MatchRunGrid::PiecesVersion) or something on it moves.
    static engine::Routine FindingSolutionsRoutine();
    // Every match on the board now, in column order from the bottom-left cell.
    std::vector<Solution> FindSolutions() const;
    // The same, with the runs read from runs (filled for the board as it is now).
    std::vector<Solution> FindSolutions(const MatchRunGrid& runs) const;
    void MatchSolution(const Solution& solution);

    // A text notice over the board; the board counts as busy while it shows.
    engine::Routine ShowTextEffect(SpawnStringEffectType effectTextType);

private:
    int runningBreedings_ = 0;

public:
    // ---- rails, moving and rotating board parts (GameMainDynamicBoard.cpp) ----------------------------

    // Every rail loop passes its contents (piece, obstacle, fall flag) one cell on at once.
    engine::Routine DoMoveRailBoard();
    // One step of every triggered moving part (of every part when firstMove).
    engine::Routine DoMoveBoard(bool firstMove);
    // The cell moves of one part, leading edge first, so each cell moves into one already left.
    std::vector<FromToCoordinate> GetMovingPathEachSlot(const MapDataMovingSlot& movingSlot) const;
    engine::Routine DoRotationBoard(bool firstMove);
    // One quarter turn of a rotating part, when it is triggered or firstMove.
    engine::Routine DoRotationBoardEachBoard(MapDataRotationSlot& rotationSlot, bool firstMove);

private:
    // Tests every cell for a freed rescue figure while figures remain to be found.
    void CheckRescueGingerManAll();

public:
    // ---- road, milk and rescue checks (GameMainRoad.cpp) ----------------------------------------------

    // Depth-first road search from (x, y) in side order, filling and freeing what it reaches: true
    // at the exit with no friend left on the board.
    bool CheckGumtrail(int x, int y);
    // The search again from every filled cell this frame's search did not visit.
    bool RemainCheckGumtrail();
    // Spreads milk one cell where a neighbour is filled; true when no cell is left to fill.
    bool CheckRemainSlotHaveToFillMilk();
    // One pass of the road routine: the search from the entry gate (and from every filled cell it
    // did not visit) while the road is not joined, then the milk's spread. Skipped while the board
    // reads exactly as at the last pass that changed nothing: the pass could only do nothing again.
    void CheckRoadOnce();
    // Frees the figure under (x, y) once none of its cells is covered any more.
    void CheckRescueGingerMan(int x, int y);
    engine::Routine AnimateRescueGingerManObject(engine::Ref<engine::GameObject> objBear, RescueGingerManSize size);

private:
    // What a road pass reads: the cells' version (Slot::RoadVersion) and the session's and
    // board's values it reads besides.
    struct RoadReads {
        std::uint64_t cells = 0;
        const void* board = nullptr;
        const void* model = nullptr;
        int gateEnterX = 0, gateEnterY = 0, gateExitX = 0, gateExitY = 0, friendsLeft = 0;
        bool playing = false, connected = false, reachedExit = false;
        bool operator==(const RoadReads&) const = default;
    };
    RoadReads ReadRoad() const;
    // The reads of the last road pass, when it changed nothing.
    std::optional<RoadReads> stillRoad_;
    // Fills begun and friends freed by the road passes.
    int roadChanges_ = 0;

public:
    // ---- goals and their flights (GameMainGoals.cpp) -------------------------------------------------

    // Goal and obstacle state.
    std::array<int, 31> countOfEachTargetCount{};
    std::array<int, 31> countOfEachTargetCountPreValue{};
    bool isCollectMode = false;
    bool reachedTheTarget = false;
    int targetBringDownCount = 0;
    int createdBringDownCount = 0;
    int targetBringDownRemainCount = 0;
    int targetOreoMilkHeight = 0;
    int curOreoMilkHeight = -1;
    bool canMakeOreoCracker = false;
    int CreatedTokenCount = 0;
    bool canMakeChocolateJail = true;
    bool canBombCandyFactory = false;
    bool completeBombCandyFactory = true;
    int SpewingCandyFactoryCount = 0;
    int magicalCrowHitCount = 0;
    int chameleonColorChanged = 0;
    int ObsPauseTurnCount = 0;
    int throwingIntervalCount = 0;
    float throwingIntervalTime = 0.2f;
    bool isConnectedGumtrail = false;
    bool isConnectedOnlyGumtrail = false;

    // Goal counting: each goal kind has a counter and a pending copy that is lowered when a
    // collected object starts to fly to its goal icon; the counter drops shortly before it lands.
    void PrevThrowCollectItem(CollectBlockType type);
    void DecreaseCollect(CollectBlockType type, bool countPrevValue);
    void DecreaseCollectCandy(engine::Vector3 startPos, int id);
    void DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vector3 startPos, int id);
    // Flies item to the goal icon of type; without a pool the item is destroyed at the end.
    void ThrowCollectItem(engine::GameObject* item, CollectBlockType type, float startDelay, engine::SpawnPool* pool);
    float CalculateThrowingTime(engine::Vector3 startPos, engine::Vector3 targetPos) const;
    engine::Routine WaitCompleteThrowCollectItem(float duration, engine::Ref<engine::GameObject> item,
                                                 CollectBlockType type, engine::Ref<engine::SpawnPool> pool,
                                                 bool isCollectItem);
    engine::Routine ResetThrowingTerm();
    // Back to its pool (its tweens killed, full size and opaque white), or destroyed without one.
    void RemoveThrowCollectItem(engine::GameObject* item, engine::SpawnPool* pool);
    // The goal counters above 0, in goal-kind order, joined by ", ".
    std::string GetGoalCount() const;
    void ActiveNumberChocolate(int order);

private:
    // The counter index of a goal kind; -1 for none.
    static int GoalIndex(CollectBlockType type);
    // Flies a spawned goal effect from startPos to the goal icon of type.
    void ThrowGoalEffect(engine::GameObject* item, CollectBlockType type, engine::Vector3 startPos);

public:
    // ---- move finder and hints (GameMainMoves.cpp) ---------------------------------------------------

    // The hint's choice of move (ChooseBestMove).
    std::optional<Move> bestMove;

    // Every swap of two neighbouring pieces that would make a match or join two combinable
    // special pieces: horizontal pairs first, then vertical ones. The exchanges are tested on the
    // cells read once (SwapScanGrid): no piece moves, changes holder or wakes.
    std::vector<Move> FindMoves(bool cpuAI);
    bool IsCanMixMoves() const;
    bool IsExistCandyChipOrRainbowChip() const;
    // A hint after 0.5 s of unbroken idle board and 7 s of idle frames, once per event count.
    engine::Routine ShowingHintRoutine();
    void ShowHint();
    // The hint's choice among moves (not empty), kept in bestMove until the turn ends: the
    // tutorial move, else the move kept from an earlier hint of this turn (while it is still one of
    // the moves), else a rainbow maker, a
    // bomb or line-bomb maker, the move of highest weight, or one drawn at random.
    const Move& ChooseBestMove(const std::vector<Move>& moves);
    void ShowHintLookAtMeEffect(int x, int y);
    void ShowHintFlashingEffect(int x, int y);
    void ShowHintCloseToYouEffect(int x, int y, engine::Vector3 dir);

private:
    void ShowMove(const Move& move);
    // The analysed cell's piece potentials of a move without a match record.
    std::pair<int, int> PairPotentials(const Move& move) const;

public:
    // ---- reshuffle (GameMainShuffle.cpp) -------------------------------------------------------------

    // Reshuffle of a board without moves (f forces one round); loses the level after 1001 rounds
    // without a board that has a move and no ready match.
    engine::Routine Shuffle(bool f);
    // The shuffle booster's reshuffle: always reshuffles, never loses.
    engine::Routine ShuffleBooster();

private:
    // One reshuffle round: random exchanges of plain pieces in cells without an obstacle.
    void ShuffleRound();
    // Every plain piece in a cell without an obstacle, with its cell.
    std::vector<std::pair<Chip*, Slot*>> ShufflePieces() const;
};
