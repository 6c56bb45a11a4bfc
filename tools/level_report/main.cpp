// The level report: plays every shipped level (or the levels named) headless with a fixed set of
// seeds by the best-move player and the plain player, prints a row per level and the rows off
// the difficulty curve, and exits with 1 when any is. Every play runs in a worker process of its
// own (this program again, with --play), as many at a time as there are cores.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/HeadlessGame.h"
#include "engine/core/Debug.h"
#include "level/MapData.h"
#include "tools/level_report/LevelPlay.h"
#include "tools/level_report/LevelReport.h"
#include "tools/level_report/PlayDigest.h"
#include "tools/level_report/WorkerPool.h"

namespace {

// Enough seeds for steady medians, few enough that the shipped set plays within a minute or two
// on eight cores.
constexpr int kDefaultSeeds = 20;

struct Player {
    const char* name;
    AutoPlayer::Choice choice;
};
constexpr Player kPlayers[] = {{"best", AutoPlayer::Choice::BestMove}, {"plain", AutoPlayer::Choice::FirstListed}};

void Usage() {
    std::fprintf(stderr,
                 "usage: level_report [--seeds N] [--jobs N] [LEVEL...]\n"
                 "       level_report --digest [--jobs N] [LEVEL...]   (a frame-by-frame digest per level and seed)\n"
                 "       level_report --play LEVEL SEED best|plain   (one play; its result line on stdout)\n"
                 "       level_report --digest-play LEVEL SEED   (one play's digest on stdout)\n");
}

// One play, as a worker runs it.
int PlayOne(int gid, std::uint32_t seed, std::string_view player) {
    for (const Player& p : kPlayers)
        if (player == p.name) {
            engine::Debug::SetEchoEnabled(false);
            const PlayResult result = LevelPlay::PlayShipped(gid, seed, p.choice);
            std::printf("%s\n", result.ToLine().c_str());
            return 0;
        }
    Usage();
    return 2;
}

// The seeds of the digests: few, as every frame of every play is hashed.
constexpr int kDigestSeeds = 3;

int DigestOne(int gid, std::uint32_t seed) {
    engine::Debug::SetEchoEnabled(false);
    std::printf("%s\n", PlayDigest::Text(PlayDigest::OfShipped(gid, seed, LevelPlay::kMaxFrames)).c_str());
    return 0;
}

struct Options {
    bool digest = false;
    int seeds = kDefaultSeeds;
    int jobs = 0;
    std::vector<int> levels;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--digest" && i == 1) {
            o.digest = true;
        } else if ((arg == "--seeds" || arg == "--jobs") && i + 1 < argc) {
            (arg == "--seeds" ? o.seeds : o.jobs) = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos) {
            o.levels.push_back(std::atoi(arg.c_str()));
        } else {
            return false;
        }
    }
    return o.seeds > 0 && o.jobs >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--play")
        return PlayOne(std::atoi(argv[2]), static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)), argv[4]);
    if (argc == 4 && std::string_view(argv[1]) == "--digest-play")
        return DigestOne(std::atoi(argv[2]), static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    Options options;
    if (!Parse(argc, argv, options)) {
        Usage();
        return 2;
    }
    if (options.jobs == 0) options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    // The levels and what the rows say of them, from the tables as the game reads them.
    std::vector<LevelReport::Level> levels;
    {
        content::HeadlessGame game(0);
        if (options.levels.empty())
            for (const auto& [gid, record] : MapData::dicServerGameData) options.levels.push_back(gid);
        for (const int gid : options.levels) {
            if (!MapData::dicServerGameData.contains(gid)) {
                std::fprintf(stderr, "level_report: there is no level %d\n", gid);
                return 2;
            }
            levels.push_back(LevelReport::Describe(gid, MapData(gid)));
        }
    }
    if (levels.empty()) {
        std::fprintf(stderr, "level_report: no levels to play\n");
        return 2;
    }

    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (options.digest) {
        std::vector<std::vector<std::string>> jobs;
        for (const LevelReport::Level& level : levels)
            for (int s = 0; s < kDigestSeeds; ++s)
                jobs.push_back({"--digest-play", std::to_string(level.number), std::to_string(LevelPlay::Seed(s))});
        const std::vector<WorkerPool::Outcome> outcomes = WorkerPool::Run(ec ? argv[0] : self, jobs, options.jobs);
        bool failed = false;
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            std::string digest = outcomes[job].ok ? outcomes[job].output : std::string();
            while (!digest.empty() && (digest.back() == '\n' || digest.back() == '\r')) digest.pop_back();
            if (digest.empty()) {
                digest = "failed";
                failed = true;
            }
            std::printf("%s %s %s\n", jobs[job][1].c_str(), jobs[job][2].c_str(), digest.c_str());
        }
        return failed ? 2 : 0;
    }

    std::vector<std::vector<std::string>> jobs;
    for (const LevelReport::Level& level : levels)
        for (const Player& player : kPlayers)
            for (int s = 0; s < options.seeds; ++s)
                jobs.push_back(
                    {"--play", std::to_string(level.number), std::to_string(LevelPlay::Seed(s)), player.name});
    const std::vector<WorkerPool::Outcome> outcomes = WorkerPool::Run(ec ? argv[0] : self, jobs, options.jobs);

    LevelReport report;
    bool failed = false;
    std::size_t job = 0;
    for (const LevelReport::Level& level : levels) {
        std::vector<PlayResult> plays[std::size(kPlayers)];
        for (std::size_t p = 0; p < std::size(kPlayers); ++p)
            for (int s = 0; s < options.seeds; ++s, ++job) {
                const auto result = outcomes[job].ok ? PlayResult::FromLine(outcomes[job].output) : std::nullopt;
                if (!result) {
                    std::fprintf(stderr, "level_report: the play of level %d, seed %u, by the %s player failed\n",
                                 level.number, LevelPlay::Seed(s), kPlayers[p].name);
                    failed = true;
                    continue;
                }
                plays[p].push_back(*result);
            }
        report.Add(level, plays[0], plays[1]);
    }
    report.Check();
    std::fputs(report.Text().c_str(), stdout);
    if (failed) return 2;
    return report.Passes() ? 0 : 1;
}
