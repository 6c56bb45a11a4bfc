#include "tools/level_report/LevelPlay.h"

#include "content/HeadlessGame.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace {
// The play scene's frame rate while the board is busy; the game sets its own rates as it goes.
constexpr int kFrameRate = 50;
}  // namespace

PlayResult LevelPlay::Play(const LevelMaker& make, std::uint32_t seed, AutoPlayer::Choice choice, int maxFrames) {
    content::HeadlessGame game(seed, kFrameRate);
    std::shared_ptr<MapData> level = make ? make() : nullptr;
    if (!level) return {};
    if (!game.StartLevel(level)) return PlayResult::Of(*level, nullptr, nullptr);
    AutoPlayer player(choice);
    player.Play(maxFrames);
    return PlayResult::Of(*level, &player, GameMain::main.get());
}

PlayResult LevelPlay::PlayShipped(int gid, std::uint32_t seed, AutoPlayer::Choice choice) {
    return Play([gid] { return MapData::dicServerGameData.contains(gid) ? std::make_shared<MapData>(gid) : nullptr; },
                seed, choice);
}
