#pragma once
// The game without a window, as programs that play levels on their own drive it (the level
// report, the benchmarks): a headless engine on a fresh data folder, seeded, with the built-in
// tables read, the play scenes registered and the log echoing errors only. The engine is one per
// process, so only one of these lives at a time; the folder goes with the object.
#include <cstdint>
#include <filesystem>
#include <memory>

class MapData;

namespace engine {
class Engine;
}

namespace content {

class HeadlessGame {
public:
    explicit HeadlessGame(std::uint32_t seed, int frameRate = 30);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Engine& engine() { return *engine_; }

    // A test play of the level through the scene switcher (no goal message, no result popups),
    // stepped up to its first accepted swap (a tutorial card is put away); false when it did not get there within
    // maxFrames.
    bool StartLevel(std::shared_ptr<MapData> level, int maxFrames = 3000);
    // The same for a shipped level; false for a level the tables do not hold.
    bool StartLevel(int gid, int maxFrames = 3000);

private:
    std::filesystem::path dataDir_;
    engine::Engine* engine_ = nullptr;
};

}  // namespace content
