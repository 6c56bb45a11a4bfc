#pragma once
// A fingerprint of a whole play: after every frame of a shipped level played by the best-move
// player on a given seed, the board's cells (their piece and obstacle kinds, the piece's colour
// and position), the score and the moves left are folded into one running hash. Two builds that
// play a level the same way, frame by frame, give the same digest; any change of the play's
// course, however small, gives another.
#include <cstdint>
#include <string>

class PlayDigest {
public:
    // The digest of the play, 0 for a level the tables do not hold or that did not start.
    static std::uint64_t OfShipped(int gid, std::uint32_t seed, int maxFrames);
    // Sixteen hexadecimal digits.
    static std::string Text(std::uint64_t digest);
};
