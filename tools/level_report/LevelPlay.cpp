#include "tools/level_report/LevelPlay.h"

#include <sstream>

#include "content/HeadlessGame.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace {
// The play scene's frame rate while the board is busy; the game sets its own rates as it goes.
constexpr int kFrameRate = 50;

int StarsOf(int score, const MapData& level) {
    int stars = 0;
    for (const int threshold : level.scorePoint)
        if (threshold > 0 && score >= threshold) ++stars;
    return stars;
}
}  // namespace

std::string PlayResult::ToLine() const {
    std::ostringstream out;
    out << (won ? 1 : 0) << ' ' << moves << ' ' << movesUsed << ' ' << stars << ' ' << turns << ' ' << cascades << ' '
        << (stuck ? 1 : 0);
    return out.str();
}

std::optional<PlayResult> PlayResult::FromLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    PlayResult r;
    int won = 0, stuck = 0;
    if (!(in >> won >> r.moves >> r.movesUsed >> r.stars >> r.turns >> r.cascades >> stuck)) return std::nullopt;
    r.won = won != 0;
    r.stuck = stuck != 0;
    return r;
}

PlayResult LevelPlay::Play(const LevelMaker& make, std::uint32_t seed, AutoPlayer::Choice choice, int maxFrames) {
    content::HeadlessGame game(seed, kFrameRate);
    PlayResult result;
    std::shared_ptr<MapData> level = make ? make() : nullptr;
    if (!level) return result;
    result.moves = level->moveCount;
    if (!game.StartLevel(level)) return result;
    AutoPlayer player(choice);
    player.Play(maxFrames);
    const GameMain* main = GameMain::main.get();
    if (!main) return result;
    result.won = player.outcome() == AutoPlayer::Outcome::Won;
    result.stuck = player.outcome() == AutoPlayer::Outcome::Stuck;
    result.movesUsed = result.moves - main->MoveCount();
    result.stars = result.won ? StarsOf(main->Score(), *level) : 0;
    result.turns = player.turnsSettled();
    result.cascades = player.cascades();
    return result;
}

PlayResult LevelPlay::PlayShipped(int gid, std::uint32_t seed, AutoPlayer::Choice choice) {
    return Play([gid] { return MapData::dicServerGameData.contains(gid) ? std::make_shared<MapData>(gid) : nullptr; },
                seed, choice);
}
