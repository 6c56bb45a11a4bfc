/*
 * Opens a level into MapData::main, lets the lists and inputs change it there, and runs two server
 * chains: one saves the open level, the other adds an episode. A chain is a row of callbacks, not
 * a loop: each sender takes a token from Await, and the answer's callback checks Awaited before
 * the next request goes out. Both chains share chainStep_, chainToken_ and chainDeadline_, so only
 * one may run at a time, and the methods that start one test ChainRunning first. Update watches
 * the deadline meanwhile. Each way out passes through EndChain, which hides the loading overlay
 * and makes late answers stale.
 */
#include "editor/MapToolTopMenu.h"

#include <functional>
#include <memory>
#include <optional>

#include "editor/EditorInput.h"
#include "editor/MapToolMainMenuMode.h"
#include "editor/MapToolManager.h"
#include "editor/NetRequestLoadGameData.h"
#include "editor/NetRequestLoadMapData.h"
#include "editor/NetRequestSaveGameData.h"
#include "editor/NetRequestSaveMapData.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Format.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/MapDataCollectBlock.h"
#include "player/ResPacketLoadGameData.h"
#include "player/ResPacketLoadMapData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace oxbrite::gt::maptool {
namespace {
constexpr int kLevelsPerEpisode = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
// Positions 0 to 49 of the move list stand for 1 to 50 moves.
constexpr int kListedMoveCounts = 50;

// A board number the server answered: a whole number from 1.
std::optional<int> AnsweredMid(const std::string& mid) {
    // Text that is no number and a number below 1 both end as nullopt, so callers have one failure
    // to test: "3" gives 3, "0" gives nothing.
    const auto value = ReadWholeNumber(mid);
    return value && *value > 0 ? value : std::nullopt;
}

// For goals not named here OnPressButtonSave may cut the level down to one board, so a new goal
// that plays several boards has to be added or its boards can be dropped on saving.
bool PlaysEveryBoard(GoalTarget goal) {
    return goal == GoalTarget::Gumtrail || goal == GoalTarget::Digging;
}

// Without a UIManager this does nothing, and a chain runs on without the overlay.
void ShowLoading(bool shown) {
    if (UIManager* ui = UIManager::Instance()) shown ? ui->ShowLoading() : ui->HideLoading();
}

// Without a PopupManager neither callback is called: the question stays unanswered and nothing
// goes on.
void OpenYesNo(const std::string& title, const std::string& message, std::function<void()> yes,
               std::function<void()> no = {}) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenCommonPopup(PopupType::PopupCommonYesNo, title, message, {}, std::move(yes), std::move(no));
}

void OpenAlarm(const std::string& message) {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", message, {});
}

void SetMessage(const std::string& text) {
    if (MapToolManager* manager = MapToolManager::Instance()) manager->SetMessageLog(text);
}
}  // namespace

// Fills the list from level 1 before an episode is chosen, then stops the per-frame updates, which
// are needed only while a chain has a deadline. Await wakes them again.
void MapToolTopMenu::Awake() {
    ResetLevelList(0, 1);
    SleepUpdates();
}

void MapToolTopMenu::Update() {
    // Unscaled time keeps the limit in real seconds even when the game's time scale is slowed or
    // stopped.
    if (ChainRunning() && engine::Time::unscaledTimeAsDouble() > chainDeadline_) {
        FailChain(engine::Format("{0}: no answer in {1} s", chainStep_, static_cast<int>(kStepTimeout)));
    }
    // Tested again because FailChain may just have ended the chain. A chain ended by an answer is
    // noticed here at the next update.
    if (!ChainRunning()) SleepUpdates();
}

// ---- lists ---------------------------------------------------------------------------------------

void MapToolTopMenu::ChangeLevel(int gid) {
    // The new model is set first, because the mode lists and Reset further down read
    // MapData::main.
    MapData::main = std::make_shared<MapData>(gid);
    // A board record that does not read is opened as an empty board, never as part of one.
    if (const auto held = MapData::dicArrayServerMapData.find(gid); held != MapData::dicArrayServerMapData.end()) {
        std::size_t board = 0;
        for (const auto& record : held->second) {
            // A null record does not use up a board position: records A, null, B are matched with
            // boards 0 and 1. That is why the index is counted by hand.
            if (!record) continue;
            if (board >= MapData::main->listBoardData.size()) break;
            if (const auto fault = MapBoardData::RecordFault(*record)) {
                engine::Debug::LogWarning(engine::Format(
                    "board {0} of level {1} does not read ({2}); it is shown empty", record->mid, gid, *fault));
                // A record with a fault still takes its position, so the boards after it keep
                // their numbers.
                MapData::main->listBoardData[board] = MapBoardData();
            }
            ++board;
        }
    }
    if (MapToolManager* manager = MapToolManager::Instance()) manager->ChangeLevel();
    if (MapToolManager* manager = MapToolManager::Instance()) {
        if (MapToolMainMenuMode* mode = manager->modeMenu.get()) {
            // The mode menu gets the board count only for the two goals that play every board;
            // digging also hands over its scroll direction.
            if (MapData::main->target == GoalTarget::Gumtrail) mode->ResetSubLevelList(MapData::main->SubMapCount());
            if (MapData::main->target == GoalTarget::Digging) {
                mode->ResetSubLevelListDiggingMode(MapData::main->SubMapCount());
                mode->SetDiggingDirection(MapData::main->diggingScrollDirection);
            }
        }
    }
    Reset();
    RefreshSaveAndPlayButtonInteractive();
}

// Goes back to the first episode without opening a level: the captions change, while MapData::main
// and levelIndex_ stay as they are.
void MapToolTopMenu::ResetEpisodeList(int maxSize) {
    episodeCount_ = maxSize;
    episodeIndex_ = 0;
    ResetLevelList(1, 1);
}

// Builds captions only; choosing a level is left to the caller. The episode number is not used,
// since startLevel already fixes the range: 21 gives LEVEL 21 to LEVEL 40.
void MapToolTopMenu::ResetLevelList(int /*episode*/, int startLevel) {
    levelCaptions_.clear();
    for (int level = startLevel; level < startLevel + kLevelsPerEpisode; ++level) {
        std::string caption = "LEVEL " + std::to_string(level);
        // Mode -1 is what SendNewEpisode writes into the levels it creates. A level without a
        // server record gets no mark. RecvReloadCurrentMapData counts on the mark being exactly
        // two characters long.
        if (const auto found = MapData::dicServerGameData.find(level);
            found != MapData::dicServerGameData.end() && found->second.game_mode == -1)
            caption += " X";
        levelCaptions_.push_back(std::move(caption));
    }
    RefreshSaveAndPlayButtonInteractive();
}

// Index 2 lists levels 41 to 60 and opens 41. episodeIndex_ must be set before the level is
// chosen, because OnSelectDropDownLevel works out the level number from it.
void MapToolTopMenu::OnSelectDropDownEpisode(int index) {
    episodeIndex_ = index;
    ResetLevelList(index + 1, kLevelsPerEpisode * index + 1);
    OnSelectDropDownLevel(0);
}

void MapToolTopMenu::OnSelectDropDownLevel(int index) {
    // This test also stops the previous and next buttons at the ends of an episode: from position
    // 0 the one asks for -1, from 19 the other asks for 20, and both leave the open level alone.
    if (index < 0 || index >= kLevelsPerEpisode) return;
    levelIndex_ = index;
    // Level numbers start at 1: position 4 at episode index 2 is 4 + 20 * 2 + 1 = 45.
    ChangeLevel(index + kLevelsPerEpisode * episodeIndex_ + 1);
}

void MapToolTopMenu::OnPressButtonPrevLevel() {
    OnSelectDropDownLevel(levelIndex_ - 1);
}

void MapToolTopMenu::OnPressButtonNextLevel() {
    OnSelectDropDownLevel(levelIndex_ + 1);
}

// ---- level settings ------------------------------------------------------------------------------

void MapToolTopMenu::Reset() {
    RefreshSaveAndPlayButtonInteractive();
    RefreshCollect();
}

void MapToolTopMenu::RefreshCollect() {
    // Emptied first, so a slot skipped below shows nothing instead of the count from the level
    // opened before.
    collectSummary_.fill(std::nullopt);
    if (!MapData::main) return;
    const MapToolManager* manager = MapToolManager::Instance();
    for (std::size_t i = 0; i < collectSummary_.size() && i < MapData::main->collectBlocks.size(); ++i) {
        const MapDataCollectBlock& slot = MapData::main->collectBlocks[i];
        if (slot.count == 0) continue;
        // Without a manager there is no picture to look up, and the count is shown anyway.
        if (manager && !manager->GetBlockSprite(slot.blockType)) {
            engine::Debug::LogWarning("BlockList not contain : " + slot.blockType);
            continue;
        }
        collectSummary_[i] = slot.count;
    }
}

void MapToolTopMenu::OnSelectDropDownGameMode(int index) {
    // The list is one longer than the goals because of its "no goal" entry: position 1 gives goal
    // value 0, and CollectCracker + 1 is the last position taken.
    if (!MapData::main || index < 0 || index > static_cast<int>(GoalTarget::CollectCracker) + 1) return;
    MapData::main->target = static_cast<GoalTarget>(index - 1);
    RefreshSaveAndPlayButtonInteractive();
}

void MapToolTopMenu::OnSelectDropDownMoveCount(int index) {
    if (!MapData::main || index < 0 || index >= kListedMoveCounts) return;
    // Both counts take the same value: position 24 sets them to 25.
    MapData::main->moveCount = MapData::main->orgMoveCount = index + 1;
}

bool MapToolTopMenu::OnValueChangedInputScore(int index, const std::string& text) {
    if (!MapData::main || index < 0 || index >= MapData::MAX_STAR_COUNT) return false;
    const auto score = ReadWholeNumber(text);
    if (!score) return false;
    MapData::main->scorePoint[static_cast<std::size_t>(index)] = *score;
    return true;
}

// The flag is stored, not worked out when asked for, so this has to run after each change of
// MapData::main or of its target.
void MapToolTopMenu::RefreshSaveAndPlayButtonInteractive() {
    saveAndPlayUsable_ = MapData::main && MapData::main->target != GoalTarget::NotAssign;
}

// ---- chains --------------------------------------------------------------------------------------

int MapToolTopMenu::Await(const std::string& step) {
    // A chain counts as running while this text is not empty, so step must never be empty.
    chainStep_ = step;
    // Each step gets a fresh limit, so a chain of many boards may take far longer than 15 seconds
    // in all.
    chainDeadline_ = engine::Time::unscaledTimeAsDouble() + kStepTimeout;
    WakeUpdates();
    // The new token makes callbacks of earlier steps stale: once step 6 is awaited, an answer that
    // carries 5 fails Awaited and is dropped.
    return ++chainToken_;
}

void MapToolTopMenu::EndChain() {
    chainStep_.clear();
    // With the step empty and the token moved on, an answer still under way fails both tests in
    // Awaited.
    ++chainToken_;
    ShowLoading(false);
}

void MapToolTopMenu::FailChain(const std::string& why) {
    engine::Debug::LogError("MapTool save stopped at " + why);
    // The chain ends before the alarm opens, so the loading overlay is already gone when the alarm
    // shows.
    EndChain();
    OpenAlarm("Save stopped at " + why);
}

// ---- save chain ----------------------------------------------------------------------------------

void MapToolTopMenu::OnPressButtonSaveMobile() {
    if (ChainRunning()) return;
    // The question may stay open for long, so the callback holds a Ref and tests it before it
    // calls the menu.
    engine::Ref<MapToolTopMenu> self = this;
    OpenYesNo("Save", "[Mobile] Save ?", [self] {
        if (MapToolTopMenu* menu = self.get()) menu->OnPopupSaveYes();
    });
}

void MapToolTopMenu::OnPopupSaveYes() {
    if (!MapData::main) return;
    // With one board, or a goal that plays them all, there is nothing to drop, and the default
    // argument of OnPressButtonSave has no effect.
    if (MapData::main->SubMapCount() <= 1 || PlaysEveryBoard(MapData::main->target)) {
        OnPressButtonSave();
        return;
    }
    engine::Ref<MapToolTopMenu> self = this;
    OpenYesNo(
        "Save",
        engine::Format("This goal plays one board: save only the board shown and drop the other {0}?",
                       MapData::main->SubMapCount() - 1),
        [self] {
            if (MapToolTopMenu* menu = self.get()) menu->OnPressButtonSave(true);
        },
        [self] {
            if (MapToolTopMenu* menu = self.get()) menu->OnPressButtonSave(false);
        });
}

void MapToolTopMenu::OnPressButtonSave(bool dropOtherBoards) {
    // Tested here as well, because the questions before this are answered later, when another
    // chain may already run.
    if (!MapData::main || ChainRunning()) return;
    MapData& level = *MapData::main;
    ShowLoading(true);
    // The cut comes before the counts are compared and before the request is built, so both see
    // the level as it is to be stored.
    if (dropOtherBoards && level.SubMapCount() > 1 && !PlaysEveryBoard(level.target)) level.SetCurrentOneMap();
    clearAllMap = false;
    // Fewer boards than the server holds would leave old ones behind. With 5 stored and 3 left,
    // the stored ones are cleared first and all 3 are sent as new; otherwise boards not marked new
    // go out under their own numbers.
    if (level.SubMapCount() < level.receivedServerMapCount) {
        clearAllMap = true;
        for (MapBoardData& board : level.listBoardData) board.isNewMap = true;
    }
    ReqPacketSaveGameData req(level);
    req.type = level.isNewLevel ? "IN" : "UP";
    reqSaveMapIndex = 0;
    // The token is taken before the request goes out, since the callback captures it and Awaited
    // compares it.
    const int token = Await("save_game");
    NetRequestSaveGameData::Request(std::move(req), NetReqCompleteHandler<ResPacketSaveGameData>(
                                                        this,
                                                        [this, token](ResPacketSaveGameData* res) {
                                                            if (Awaited(token)) RecvSaveGameData(res);
                                                        },
                                                        "RecvSaveGameData"));
}

void MapToolTopMenu::RecvSaveGameData(ResPacketSaveGameData* res) {
    // An answer whose mid is no number counts as a refusal. Any number that reads will do here,
    // while a board's answer must be at least 1.
    if (!res || !ReadWholeNumber(res->mid)) return FailChain("save_game (the level was not saved)");
    if (!clearAllMap) return RequestSaveMapData(reqSaveMapIndex);
    engine::Debug::Log("clear all map in server");
    const int token = Await("clear all map");
    NetRequestSaveMapData::RequestClearAllMap(
        ReqPacketClearAllMapData(MapData::main->gid, MapData::main->SubMapCount()),
        NetReqCompleteHandler<ResPacketSaveMapData>(
            this,
            [this, token](ResPacketSaveMapData* res) {
                if (Awaited(token)) RecvClearAllMapData(res);
            },
            "RecvClearAllMapData"));
}

void MapToolTopMenu::RecvClearAllMapData(ResPacketSaveMapData* res) {
    if (!res || !ReadWholeNumber(res->mid)) return FailChain("clear all map (the boards were not cleared)");
    // Boards go out only after the clear is confirmed; sent alongside it, they could be wiped by a
    // clear that arrives late.
    RequestSaveMapData(reqSaveMapIndex);
}

void MapToolTopMenu::RequestSaveMapData(int subMapIndex) {
    MapData& level = *MapData::main;
    if (subMapIndex < 0 || subMapIndex >= level.SubMapCount()) return FailChain("save_map (no such board)");
    MapBoardData& board = level.listBoardData[static_cast<std::size_t>(subMapIndex)];
    // Board numbers on the server start at 1, and 0 stands for a new board: index 2 is sent as 3
    // when already stored, and as 0 when marked new.
    const int mid = board.isNewMap ? 0 : subMapIndex + 1;
    ReqPacketSaveMapData req(level.gid, mid, level.target, board);
    // Cleared only after mid is worked out and the request is built, as both use the board before
    // this change. RecvSaveMapData sets it again when the answer for a new board is refused.
    board.isNewMap = false;
    const int token = Await(engine::Format("save_map (board {0})", subMapIndex + 1));
    NetRequestSaveMapData::Request(std::move(req), NetReqCompleteHandler<ResPacketSaveMapData>(
                                                       this,
                                                       [this, token, mid](ResPacketSaveMapData* res) {
                                                           if (Awaited(token)) RecvSaveMapData(res, mid);
                                                       },
                                                       "RecvSaveMapData"));
}

void MapToolTopMenu::RecvSaveMapData(ResPacketSaveMapData* res, int expectedMid) {
    const auto mid = res ? AnsweredMid(res->mid) : std::nullopt;
    // A stored board must be answered with its own number, 3 for 3. For a new one, sent as 0, any
    // number from 1 is taken.
    if (!mid || (expectedMid > 0 && *mid != expectedMid)) {
        // The board was not written: it is sent as it was marked next time.
        if (expectedMid == 0) MapData::main->listBoardData[static_cast<std::size_t>(reqSaveMapIndex)].isNewMap = true;
        return FailChain(chainStep_ + " (the board was not saved)");
    }
    // The index moves only after an accepted answer, so boards go up one at a time and in order.
    // After the last one the level is read back.
    ++reqSaveMapIndex;
    if (reqSaveMapIndex < MapData::main->SubMapCount()) return RequestSaveMapData(reqSaveMapIndex);
    const int token = Await("load_game");
    NetRequestLoadGameData::Request(MapData::main->gid, NetReqCompleteHandler<ResPacketLoadGameData>(
                                                            this,
                                                            [this, token](ResPacketLoadGameData* answer) {
                                                                if (Awaited(token)) RecvReloadCurrentGameData(answer);
                                                            },
                                                            "RecvReloadCurrentGameData"));
}

void MapToolTopMenu::RecvReloadCurrentGameData(ResPacketLoadGameData* res) {
    MapData& level = *MapData::main;
    // This point is reached once the level and all its boards were accepted, so the next save is
    // sent as "UP" even if the reload fails.
    level.isNewLevel = false;
    if (!res || res->game.empty()) {
        EndChain();
        return OpenAlarm("Reload game data error (Network)");
    }
    MapData::UpdateServerGameData(level.gid, res->game);
    // The next save compares its board count with this one to decide whether a clear is needed.
    level.receivedServerMapCount = res->game.front().map_count;
    const int token = Await("load_map");
    NetRequestLoadMapData::Request(level.gid, NetReqCompleteHandler<ResPacketLoadMapData>(
                                                  this,
                                                  [this, token](ResPacketLoadMapData* answer) {
                                                      if (Awaited(token)) RecvReloadCurrentMapData(answer);
                                                  },
                                                  "RecvReloadCurrentMapData"));
}

void MapToolTopMenu::RecvReloadCurrentMapData(ResPacketLoadMapData* res) {
    if (!res || res->map.empty()) {
        EndChain();
        return OpenAlarm("Reload map data error (Network)");
    }
    MapData::UpdateServerMapData(MapData::main->gid, res->map);
    EndChain();
    if (levelIndex_ >= 0 && levelIndex_ < static_cast<int>(levelCaptions_.size())) {
        std::string& caption = levelCaptions_[static_cast<std::size_t>(levelIndex_)];
        // The level is no longer an empty one, so its mark goes: "LEVEL 7 X" loses two characters
        // and becomes "LEVEL 7".
        if (caption.ends_with("X")) {
            engine::Debug::Log(caption);
            caption.resize(caption.size() - 2);
        }
    }
    SetMessage("MapData Saved");
}

// ---- test play -----------------------------------------------------------------------------------

void MapToolTopMenu::OnPressButtonGamePlay() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // CheckTestPlay stands last because it can open an alarm, which must not appear when the press
    // is ignored for another reason.
    if (!saveAndPlayUsable_ || ChainRunning() || !CheckTestPlay()) return;
    if (MapToolManager* manager = MapToolManager::Instance()) manager->InitTestGamePlay();
    SceneControlManager::Instance()->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
}

bool MapToolTopMenu::CheckTestPlay() {
    if (!MapData::main) return false;
    if (MapData::main->target != GoalTarget::Gumtrail) return true;
    // One value above 0 anywhere on a board is enough. The search stops at the first board without
    // one, so a single alarm opens even if several boards lack tiles.
    for (const MapBoardData& board : MapData::main->listBoardData) {
        bool tile = false;
        for (const auto& column : board.rockCandyTile)
            for (int value : column) tile = tile || value > 0;
        if (tile) continue;
        OpenAlarm("0 BackTile");
        return false;
    }
    return true;
}

// ---- new episode ---------------------------------------------------------------------------------

void MapToolTopMenu::OnPressButtonNewEpisode() {
    if (ChainRunning()) return;
    engine::Ref<MapToolTopMenu> self = this;
    OpenYesNo("Really?", engine::Format("Add episode {0}: 20 empty levels on the server?", MapData::MaxEpisode + 1),
              [self] {
                  if (MapToolTopMenu* menu = self.get()) menu->OnPressNewEpisodeYes();
              });
}

void MapToolTopMenu::OnPressNewEpisodeYes() {
    if (ChainRunning()) return;
    ShowLoading(true);
    newEpisodeSubLevelIndex = 0;
    newEpisodeSubMapIndex = 0;
    // SendNewEpisode sends the first board of MapData::main for each new level, so the model is
    // reset before the first request.
    if (MapToolManager* manager = MapToolManager::Instance())
        manager->MapDataReset();
    else
        MapData::main = std::make_shared<MapData>();
    SendNewEpisode();
}

// Each call sends one request, and its accepted answer raises a counter and calls again: first all
// level records, then one board for each, then the end. With MaxEpisode at 3 the levels are 61 to
// 80. The first number is worked out anew each time, so MaxEpisode must not change until the chain
// ends.
void MapToolTopMenu::SendNewEpisode() {
    const int firstGid = kLevelsPerEpisode * MapData::MaxEpisode + 1;
    if (newEpisodeSubLevelIndex < kLevelsPerEpisode) {
        ReqPacketSaveGameData req{MapData()};
        // This value gives the level its " X" in ResetLevelList.
        req.game_mode = -1;
        req.gid = newEpisodeSubLevelIndex + firstGid;
        req.type = "IN";
        const int token = Await(engine::Format("save_game (level {0})", req.gid));
        NetRequestSaveGameData::Request(std::move(req), NetReqCompleteHandler<ResPacketSaveGameData>(
                                                            this,
                                                            [this, token](ResPacketSaveGameData* res) {
                                                                if (!Awaited(token)) return;
                                                                if (!res || !ReadWholeNumber(res->mid))
                                                                    return FailChain(chainStep_);
                                                                ++newEpisodeSubLevelIndex;
                                                                SendNewEpisode();
                                                            },
                                                            "WaitNetworkNewEpisode"));
        return;
    }
    if (newEpisodeSubMapIndex < kLevelsPerEpisode) {
        const int gid = newEpisodeSubMapIndex + firstGid;
        // Board number 0 stands for a new board, as in RequestSaveMapData, so the answer has to
        // bring a number from 1.
        ReqPacketSaveMapData req(gid, 0, GoalTarget::NotAssign, MapData::main->listBoardData.front());
        const int token = Await(engine::Format("save_map (level {0})", gid));
        NetRequestSaveMapData::Request(std::move(req), NetReqCompleteHandler<ResPacketSaveMapData>(
                                                           this,
                                                           [this, token](ResPacketSaveMapData* res) {
                                                               if (!Awaited(token)) return;
                                                               if (!res || !AnsweredMid(res->mid))
                                                                   return FailChain(chainStep_);
                                                               ++newEpisodeSubMapIndex;
                                                               SendNewEpisode();
                                                           },
                                                           "WaitNetworkNewEpisodeSendMap"));
        return;
    }
    // The chain is closed first, so its deadline cannot run on into the manager's load.
    EndChain();
    if (MapToolManager* manager = MapToolManager::Instance()) manager->WaitLoadData();
}

}  // namespace oxbrite::gt::maptool
