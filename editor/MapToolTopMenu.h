#pragma once
// The editor's top bar: the episode and level lists that open a level, the level's goal, move
// count and star scores, the save chain that uploads the open level to the editor's server and
// reads it back, and the chain that adds a new episode of empty levels on the server.
// Every answer of a chain is checked; a failed or silent step (15 s) stops the chain with an
// alarm that names it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ResPacketLoadGameData;
class ResPacketLoadMapData;
class ResPacketSaveGameData;
class ResPacketSaveMapData;

namespace oxbrite::gt::maptool {

class MapToolTopMenu : public engine::Component {
public:
    // How long a step of a chain may wait for its answer, in seconds.
    static constexpr float kStepTimeout = 15;

    void Awake() override;
    void Update() override;

    // Opens that level in the editor: a new level model for it, then the editor's full rebuild.
    void ChangeLevel(int gid);

    // Lists.
    // The episode list holds maxSize episodes of 20 levels.
    void ResetEpisodeList(int maxSize);
    // The level list: 20 entries from startLevel, " X" after a level left empty by a new episode.
    void ResetLevelList(int episode, int startLevel);
    void OnSelectDropDownEpisode(int index);
    // Opens the level at that position of the chosen episode.
    void OnSelectDropDownLevel(int index);
    void OnPressButtonPrevLevel();
    void OnPressButtonNextLevel();

    // Level settings.
    void Reset();
    // Position 0 is no goal; position p the goal p - 1.
    void OnSelectDropDownGameMode(int index);
    void OnSelectDropDownMoveCount(int index);
    // A star score typed in: a whole number from 0 is taken; anything else is refused and the
    // score kept (false).
    bool OnValueChangedInputScore(int index, const std::string& text);
    void RefreshSaveAndPlayButtonInteractive();
    // The goal summary: per goal slot its count as shown, or nothing for a hidden entry (a count
    // of 0, or a code without a picture, which is logged).
    void RefreshCollect();
    const std::array<std::optional<int>, 4>& CollectSummary() const { return collectSummary_; }
    bool SaveAndPlayUsable() const { return saveAndPlayUsable_; }

    // Save chain.
    // Asks "[Mobile] Save ?"; yes goes on with OnPopupSaveYes.
    void OnPressButtonSaveMobile();
    // A level of several boards whose goal plays only one asks before the others are dropped;
    // no saves every board.
    void OnPopupSaveYes();
    // Uploads the level, then each board, then reads the level back.
    void OnPressButtonSave(bool dropOtherBoards = true);

    // Test play: the level as edited, in the play scene, and back.
    void OnPressButtonGamePlay();
    // A road level needs a rock-candy tile on every board; otherwise "0 BackTile" (false).
    bool CheckTestPlay();

    // New-episode chain.
    void OnPressButtonNewEpisode();
    void OnPressNewEpisodeYes();

    int EpisodeCount() const { return episodeCount_; }
    int EpisodeIndex() const { return episodeIndex_; }
    int LevelIndex() const { return levelIndex_; }
    const std::vector<std::string>& LevelCaptions() const { return levelCaptions_; }
    // True while a save or new-episode chain waits for an answer.
    bool ChainRunning() const { return !chainStep_.empty(); }

    bool clearAllMap = false;
    int reqSaveMapIndex = 0;
    int newEpisodeSubLevelIndex = 0;
    int newEpisodeSubMapIndex = 0;

private:
    void RecvSaveGameData(ResPacketSaveGameData* res);
    void RecvClearAllMapData(ResPacketSaveMapData* res);
    void RequestSaveMapData(int subMapIndex);
    void RecvSaveMapData(ResPacketSaveMapData* res, int expectedMid);
    void RecvReloadCurrentGameData(ResPacketLoadGameData* res);
    void RecvReloadCurrentMapData(ResPacketLoadMapData* res);
    void SendNewEpisode();

    // A chain waits for the answer of step; the answer is taken only while it is still awaited.
    int Await(const std::string& step);
    bool Awaited(int token) const { return token == chainToken_ && ChainRunning(); }
    void EndChain();
    // Stops the chain: the overlay away and an alarm naming the step.
    void FailChain(const std::string& why);

    int episodeCount_ = 0;
    int episodeIndex_ = 0;
    int levelIndex_ = 0;
    std::vector<std::string> levelCaptions_;
    bool saveAndPlayUsable_ = false;
    std::array<std::optional<int>, 4> collectSummary_{};

    std::string chainStep_;
    int chainToken_ = 0;
    double chainDeadline_ = 0;
};

}  // namespace oxbrite::gt::maptool
