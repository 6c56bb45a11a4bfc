/*
 * Plays a shipped level with the best-move player and folds what the board looks like after every
 * frame into one 64-bit number, so that two runs can be compared by a single value. OfShipped
 * drives the game frame by frame, AddFrame picks what counts, and Hash mixes it in byte by byte.
 * The order of the values is part of the result, so adding, dropping or reordering a hashed field
 * changes every digest.
 */
#include "tools/level_report/PlayDigest.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "content/HeadlessGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/MapData.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"

namespace {
// The same rate as in LevelPlay.cpp, so a digest's game starts as the report's does for the same
// seed.
constexpr int kFrameRate = 50;
constexpr int kFramesAfterEnd = 200;

// FNV-1a, fed whole values.
class Hash {
public:
    // Hashes the value's bytes in memory, so the type's size and the machine's byte order count: a
    // field changed from int to a 64-bit type gives another digest. T must be trivially copyable
    // for the memcpy.
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

void AddFrame(Hash& hash, int frame) {
    hash.Add(frame);
    const GameMain* game = GameMain::main.get();
    // Missing things are hashed as -1 instead of being skipped, so an empty cell differs from one
    // left out.
    hash.Add(game ? game->Score() : -1);
    hash.Add(game ? game->MoveCount() : -1);
    const BoardManager* board = BoardManager::main.get();
    if (!board) return;
    for (const auto& [key, ref] : board->slots) {
        const Slot* slot = ref.get();
        if (!slot) continue;
        hash.Add(key);
        const BlockInterface* block = slot->block.get();
        hash.Add(block ? static_cast<int>(block->blockType) : -1);
        const Chip* chip = slot->GetChip();
        hash.Add(chip ? static_cast<int>(chip->chipType) : -1);
        if (!chip) continue;
        hash.Add(chip->id);
        // Positions go in bit for bit, so even the smallest float difference in a chip's movement
        // shows up.
        const engine::Vector3 at = chip->transform()->position();
        hash.Add(at.x);
        hash.Add(at.y);
    }
}
}  // namespace

std::uint64_t PlayDigest::OfShipped(int gid, std::uint32_t seed, int maxFrames) {
    // Comes before the lookup below because building the game reads the level tables.
    content::HeadlessGame game(seed, kFrameRate);
    if (!MapData::dicServerGameData.contains(gid)) return 0;
    if (!game.StartLevel(std::make_shared<MapData>(gid))) return 0;
    AutoPlayer player(AutoPlayer::Choice::BestMove);
    Hash hash;
    // The frames after the end too, while the board finishes what the last move started.
    int after = kFramesAfterEnd;
    // maxFrames limits the whole run, the frames after the end included; those 200 are counted
    // down only once the outcome is no longer Playing.
    for (int frame = 0; frame < maxFrames && after > 0; ++frame) {
        if (player.outcome() == AutoPlayer::Outcome::Playing)
            player.BeforeFrame();
        else
            --after;
        game.engine().Step();
        AddFrame(hash, frame);
    }
    return hash.value();
}

// Sixteen digits and the closing null fill the 17 bytes; leading zeros keep the length fixed, so
// 255 gives "00000000000000ff".
std::string PlayDigest::Text(std::uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}
