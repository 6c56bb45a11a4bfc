/*
 * Looks up the points of a score event by its number.
 */
#include "play/ScoreManager.h"

int ScoreManager::GetScoreUnit(ScoreType scoreType) const {
    const int i = static_cast<int>(scoreType);
    return i >= 0 && i < static_cast<int>(scoreArray.size()) ? scoreArray[static_cast<std::size_t>(i)] : 0;
}
