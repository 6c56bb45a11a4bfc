/*
 * Turns the plays of each level into medians and win counts, holds them against the difficulty
 * curve and prints the result as a table with reasons. Describe and Summarise build the parts of a
 * row, Add files the row by level number, Check writes the misses, and Passes and Text only read
 * them. Check must therefore run after the last Add and before Passes or Text, because a row that
 * was never checked has no misses and counts as on the curve. A median of -1 means no won play,
 * and the checks and the printing both have to allow for it.
 */
#include "tools/level_report/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/io/Format.h"
#include "level/MapData.h"

namespace {
// The limits are shares of the moves from 0 to 1, and a share equal to a limit passes.
constexpr double kTeachingMaxShare = 0.5;
constexpr double kMinShare = 0.40, kMaxShare = 0.85;
// Wins the best-move player needs in every ten seeds from the first level after the teaching ones.
constexpr int kMinWinsInTen = 7;

// Takes a copy because it sorts. An even count averages the middle two: 0.4, 0.5, 0.6, 0.9 gives
// 0.55. No values give -1, which no real share or star count can be.
double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Rounds instead of cutting off: 0.29 * 100 is slightly under 29 in floating point and would
// become 28.
int Percent(double share) {
    return static_cast<int>(std::lround(share * 100));
}

std::string PercentText(double share) {
    return share < 0 ? "-" : engine::Format("{0}%", Percent(share));
}

std::string Wins(const LevelReport::Summary& s) {
    return engine::Format("{0}/{1}", s.wins, s.plays);
}

// "seeds 1000003, 2000006"
std::string SeedList(const std::vector<std::uint32_t>& seeds) {
    std::string text = seeds.size() == 1 ? "seed" : "seeds";
    for (std::size_t i = 0; i < seeds.size(); ++i) text += (i ? ", " : " ") + std::to_string(seeds[i]);
    return text;
}

// The widths 7, 5, 5 and 5 with three spaces make 25 characters, the width of the player columns
// in Text's heading; change them together.
std::string Columns(const LevelReport::Summary& s) {
    return engine::Format("{0,7} {1,5} {2,5} {3,5}", Wins(s), PercentText(s.shareUsed),
                          s.stars < 0 ? std::string("-") : engine::Format("{0:0.#}", s.stars),
                          engine::Format("{0:F2}", s.cascadesPerMove));
}
}  // namespace

LevelReport::Level LevelReport::Describe(int number, const MapData& level) {
    Level out;
    out.number = number;
    out.moves = level.moveCount;
    if (!level.listBoardData.empty()) {
        const MapBoardData& board = level.listBoardData.front();
        // The limits start inside out, so the first cell found sets all four, and maxX still at -1
        // means the board has no cells and its size stays empty.
        int minX = MapData::MaxWidth, maxX = -1, minY = MapData::MaxHeight, maxY = -1;
        for (int x = 0; x < MapData::MaxWidth; ++x)
            for (int y = 0; y < MapData::MaxHeight; ++y)
                if (board.GetSlot(x, y)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        // The size is that of the box around the cells, holes included: cells from x 1 to 7 and y
        // 0 to 8 give "7x9".
        if (maxX >= 0) out.board = engine::Format("{0}x{1}", maxX - minX + 1, maxY - minY + 1);
    }
    for (const MapDataCollectBlock& goal : level.collectBlocks) {
        const std::string text = goal.GetJsonFormat();
        // A goal without text is skipped before the separator is added, so no double spaces
        // appear.
        if (text.empty()) continue;
        if (!out.goals.empty()) out.goals += ' ';
        out.goals += text;
    }
    return out;
}

LevelReport::Summary LevelReport::Summarise(const std::vector<PlayResult>& plays) {
    Summary s;
    s.plays = static_cast<int>(plays.size());
    std::vector<double> shares, stars, cascades;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const PlayResult& play = plays[i];
        // The seed is worked out from the play's place in the list, so plays must come in seed
        // order with none left out, lost ones included.
        if (play.stuck) s.stuckSeeds.push_back(LevelPlay::Seed(static_cast<int>(i)));
        cascades.push_back(play.CascadesPerMove());
        // Lost plays count for cascades and stuck seeds but not for the share and the stars, which
        // would otherwise mix in plays that ran out of moves.
        if (!play.won) continue;
        ++s.wins;
        shares.push_back(play.ShareUsed());
        stars.push_back(play.stars);
    }
    s.shareUsed = Median(shares);
    s.stars = Median(stars);
    // Median gives -1 for no plays; cascades have no "none" value, so that becomes 0.
    s.cascadesPerMove = std::max(0.0, Median(cascades));
    return s;
}

void LevelReport::Add(const Level& level, const std::vector<PlayResult>& best, const std::vector<PlayResult>& plain) {
    Row row{level, Summarise(best), Summarise(plain), {}};
    // Finds the first row with a higher number, so levels can be added in any order. A number
    // added twice gives two rows, the later one after the earlier.
    const auto at = std::upper_bound(rows_.begin(), rows_.end(), level.number,
                                     [](int number, const Row& r) { return number < r.level.number; });
    rows_.insert(at, std::move(row));
}

// Adds to the row's misses without clearing them; Check does that first. One level can collect
// several misses.
void LevelReport::CheckLevel(Row& row) const {
    const Summary& best = row.best;
    for (const auto& [summary, player] : {std::pair{&row.best, "best-move"}, std::pair{&row.plain, "plain"}})
        if (!summary->stuckSeeds.empty())
            row.misses.push_back(engine::Format("the {0} player got stuck on {1}: {2} drags in a row moved nothing on",
                                                player, SeedList(summary->stuckSeeds),
                                                AutoPlayer::kMaxDragsWithoutProgress));
    const std::string used = PercentText(best.shareUsed);
    if (row.level.number <= kTeachingLevels) {
        if (best.wins < best.plays)
            row.misses.push_back(engine::Format(
                "the best-move player won {0} seeds: a teaching level is won on every seed", Wins(best)));
        // With no win the share is -1 and passes here; the wins check above has already flagged
        // the level.
        if (best.shareUsed > kTeachingMaxShare)
            row.misses.push_back(
                engine::Format("the best-move player used {0} of the moves: a teaching level leaves half", used));
        // Teaching levels skip the checks below: they are meant to be easy, so a low share or a
        // plain player who wins as often is no miss.
        return;
    }
    // Multiplied out to stay in whole numbers for any count of seeds: 7 wins of 10 gives 70 < 70
    // and passes, while 2 of 3 gives 20 < 21 and misses.
    if (best.wins * 10 < kMinWinsInTen * best.plays)
        row.misses.push_back(engine::Format("the best-move player won {0} seeds: at least {1} in 10 are needed",
                                            Wins(best), kMinWinsInTen));
    if (best.shareUsed >= 0 && (best.shareUsed < kMinShare || best.shareUsed > kMaxShare))
        row.misses.push_back(engine::Format("the best-move player used {0} of the moves: {1}-{2}% are needed", used,
                                            Percent(kMinShare), Percent(kMaxShare)));
    // A tie is a miss too: the best-move player must win strictly more seeds.
    if (row.plain.wins >= best.wins)
        row.misses.push_back(engine::Format("the plain player won {0} seeds, as many as the best-move player's {1}",
                                            Wins(row.plain), best.wins));
}

// Expects the rows of one block in level order. It shortens the caller's list, so afterwards
// "next" means the next level that was won, which need not be the next number.
void LevelReport::CheckBlock(std::vector<Row*>& block) const {
    // Levels the best-move player never won have no share; their own checks flag them.
    std::erase_if(block, [](const Row* r) { return r->best.shareUsed < 0; });
    if (block.empty()) return;
    double hardest = block.front()->best.shareUsed;
    // With shares 0.45, 0.60, 0.55, 0.70, 0.72 the peaks are 0.60, followed by an easier 0.55, and
    // 0.70, followed by 0.72, so the fifth level gets the miss. An equal share also counts as not
    // easier. The first level only sets the starting mark and is no peak itself.
    for (std::size_t i = 1; i < block.size(); ++i) {
        const double share = block[i]->best.shareUsed;
        if (share <= hardest) continue;
        hardest = share;
        if (i + 1 < block.size() && block[i + 1]->best.shareUsed >= share)
            block[i + 1]->misses.push_back(engine::Format(
                "used {0} of the moves after level {1}'s {2}, the hardest of its block so far: an easier level "
                "comes after each hard one",
                PercentText(block[i + 1]->best.shareUsed), block[i]->level.number, PercentText(share)));
    }
    if (static_cast<int>(block.size()) < kMinLevelsForRise) return;
    // With an odd count the middle level belongs to neither half: five levels compare the first
    // two with the last two. Both halves have the same size, so their sums can be compared
    // directly.
    const std::size_t half = block.size() / 2;
    double first = 0, second = 0;
    for (std::size_t i = 0; i < half; ++i) {
        first += block[i]->best.shareUsed;
        second += block[block.size() - 1 - i]->best.shareUsed;
    }
    if (second <= first) {
        // Names the whole block even if the report holds only part of it: level 17 gives 16 / 10 *
        // 10 + 1 = 11, so "levels 11-20".
        const int start = (block.front()->level.number - 1) / kBlockSize * kBlockSize + 1;
        block.back()->misses.push_back(
            engine::Format("levels {0}-{1} do not rise: their first half used {2} of the moves, their second half {3}",
                           start, start + kBlockSize - 1, PercentText(first / static_cast<double>(half)),
                           PercentText(second / static_cast<double>(half))));
    }
}

// Clears old misses first, so it can be run again after more levels are added. The blocks hold
// pointers into rows_, which must not grow or move until the last CheckBlock is done.
void LevelReport::Check() {
    std::map<int, std::vector<Row*>> blocks;
    for (Row& row : rows_) {
        row.misses.clear();
        CheckLevel(row);
        // Subtracting 1 puts level 10 in block 0 and level 11 in block 1. As rows_ is sorted, each
        // block fills in level order.
        blocks[(row.level.number - 1) / kBlockSize].push_back(&row);
    }
    for (auto& [index, block] : blocks) CheckBlock(block);
}

bool LevelReport::Passes() const {
    return std::none_of(rows_.begin(), rows_.end(), [](const Row& r) { return !r.misses.empty(); });
}

std::string LevelReport::Text() const {
    std::string text = engine::Format("{0,5} {1,5} {2,5}  {3,-24}|{4,-25}|{5,-25}\n", "level", "board", "moves",
                                      "goals", "  best-move player", "  plain player");
    const std::string columns = engine::Format("{0,7} {1,5} {2,5} {3,5}", "won", "used", "stars", "casc");
    // 43 is the width of the left part of a row: 5 + 1 + 5 + 1 + 5 + 2 + 24. It keeps the bars of
    // both heading lines and the rows under each other.
    text += engine::Format("{0,-43}|{1}|{1}\n", "", columns);
    for (const Row& row : rows_) {
        text += engine::Format("{0,5} {1,5} {2,5}  {3,-24}|{4}|{5}", row.level.number, row.level.board, row.level.moves,
                               row.level.goals, Columns(row.best), Columns(row.plain));
        if (!row.best.stuckSeeds.empty() || !row.plain.stuckSeeds.empty())
            text += engine::Format("  stuck {0}|{1}", row.best.stuckSeeds.size(), row.plain.stuckSeeds.size());
        text += '\n';
    }
    text +=
        "won: seeds won; used: median share of the moves used in won plays; stars: median stars of won plays; "
        "casc: median cascades per move\n";
    if (std::any_of(rows_.begin(), rows_.end(),
                    [](const Row& r) { return !r.best.stuckSeeds.empty() || !r.plain.stuckSeeds.empty(); }))
        text += "stuck: plays of the best-move|plain player that stopped moving on before their end\n";
    if (Passes()) {
        text += "Every level is on the curve.\n";
        return text;
    }
    text += "Off the curve:\n";
    for (const Row& row : rows_)
        for (const std::string& miss : row.misses) text += engine::Format("  level {0}: {1}\n", row.level.number, miss);
    return text;
}
