/*
 * Sums up one autoplay as a small record, and turns that record into a line of numbers and back.
 */
#include "play/PlayResult.h"

#include <sstream>

#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"

namespace {
int StarsOf(int score, const MapData& level) {
    int stars = 0;
    // A threshold of 0 is left out, as otherwise a score of 0 would earn its star.
    for (const int threshold : level.scorePoint)
        if (threshold > 0 && score >= threshold) ++stars;
    return stars;
}
}  // namespace

PlayResult PlayResult::Of(const MapData& level, const AutoPlayer* player, const GameMain* game) {
    PlayResult result;
    result.moves = level.moveCount;
    if (!player || !game) return result;
    result.won = player->outcome() == AutoPlayer::Outcome::Won;
    result.stuck = player->outcome() == AutoPlayer::Outcome::Stuck;
    // With 20 moves given and 6 left this is 14.
    result.movesUsed = result.moves - game->MoveCount();
    result.stars = result.won ? StarsOf(game->Score(), level) : 0;
    result.turns = player->turnsSettled();
    result.cascades = player->cascades();
    return result;
}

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
    // The order must match ToLine. A missing or non-numeric field gives nullopt, while text after
    // the seventh number is ignored.
    if (!(in >> won >> r.moves >> r.movesUsed >> r.stars >> r.turns >> r.cascades >> stuck)) return std::nullopt;
    r.won = won != 0;
    r.stuck = stuck != 0;
    return r;
}
