#pragma once
// The play controller: runs one level of the play scene. Busy work is counted, not locked: every
// running animation, match, roll, fall, milk fill and flying move effect raises one of the
// counters below while it runs, and every waiting step polls a predicate built from them.
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "board/BoardPosition.h"
#include "board/SpawnStringEffectType.h"
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SoundManager.h"
#include "level/CollectBlockType.h"

namespace engine {
class Camera;
class GameObject;
class SpawnPool;
class Sprite;
}  // namespace engine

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
    };

    // A candidate swap of two neighbouring cells.
    struct Move {
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
        int potencial = 0;
        std::optional<Solution> solution;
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
    std::optional<Move> bestMove;
    std::array<bool, 81> isChecked{};
    std::map<BoardPosition, BoardPosition> moveGeneratorPosition;
    bool soundBlockCrushCap = false;
    bool soundBlockDropCap = false;

    // Timing values.
    float showTextEffectBaseDelayTime = 0.9f;
    float throwingIntervalTime = 0.2f;
    float MoveRailAnimationDuration = 0.4f;
    float RoationBoardAnimationDuration = 0.5f;
    float waitingTimeOfMoveBoard = 0.2f;
    float movingSlotTime = 1.0f;
    engine::Ease movingSlotEase = engine::Ease::Linear;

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
    bool isConnectedGumtrail = false;
    bool isConnectedOnlyGumtrail = false;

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

    // Turn cycle: a turn starts with a swap and ends, its move used, when the board is settled
    // and every after-turn step has run.
    void TurnStart();
    void TurnEnd(bool passToBossTurn);
    engine::Routine WaitPlayResult();
    engine::Routine WaitDynamicBoard(bool firstMove, float delayTime);
    engine::Routine WaitDynamicBoardCommon(bool moveBoardForce);

    // After-turn steps of rails, moving and rotating board parts, crows, pastry bags and slimes;
    // they come with those board parts and obstacles.
    engine::Routine DoMoveRailBoard();
    engine::Routine DoMoveBoard(bool moveBoardForce);
    engine::Routine DoRotationBoard(bool moveBoardForce);
    engine::Routine DoMoveCrow();
    engine::Routine DoShotPastryBag();
    engine::Routine DoBreedingSlime();

    // Match resolution: each frame the match of highest potential (the first found on ties) is
    // resolved. A routine of the second scheduler, reading GameMain::main every frame.
    static engine::Routine FindingSolutionsRoutine();
    // Every match on the board now, in column order from the bottom-left cell.
    std::vector<Solution> FindSolutions() const;
    void MatchSolution(const Solution& solution);

    // A text notice over the board; the board counts as busy while it shows.
    engine::Routine ShowTextEffect(SpawnStringEffectType effectTextType);

    // The level reset of the first board and the reset of every board.
    static void Reset();
    static void ResetBoard();

    // Goal counting; it comes with the goal flights.
    void PrevThrowCollectItem(CollectBlockType type);
    void DecreaseCollect(CollectBlockType type, bool countPrevValue);
    void DecreaseCollectCandy(engine::Vector3 startPos, int id);
    void DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vector3 startPos, int id);
    void ThrowCollectItem(engine::GameObject* item, CollectBlockType type, float startDelay, engine::SpawnPool* pool);
    float CalculateThrowingTime(engine::Vector3 startPos, engine::Vector3 targetPos) const;
    void ActiveNumberChocolate(int order);
    void CheckRescueGingerMan(int x, int y);

    // Publishes the controller and looks up the sorting layers.
    void Awake() override;
    // Clears the two sound marks.
    void Update() override;
    void OnDestroy() override;

private:
    int comboCount_ = 0;
    VSTurn currentTurn_ = VSTurn::Player;
};
