#pragma once
// The points of every kind of score event.
#include <array>

#include "frame/MonoSingleton.h"
#include "play/ScoreType.h"

class ScoreManager : public MonoSingleton<ScoreManager> {
public:
    // Points added per extra block of a match.
    static constexpr int baseBlockScore = 20;

    std::array<int, 22> scoreArray{60,  60,  120, 200, 120, 200, 120, 200, 120, 200,  240,
                                   240, 320, 520, 320, 240, 520, 400, 600, 800, 3000, 4000};

    // 0 for None (and for a value outside the table).
    int GetScoreUnit(ScoreType scoreType) const;
};
