#pragma once
// The stacked bar of a menu's probabilities: their sum as "{0}%", red and faded unless it is 100;
// at 100 each entry above 0 fills its bar to the running sum / 100 and an entry of 0 has none.
// Sums other than 100 are shown, never changed: the values are saved as given.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace oxbrite::gt::maptool {

class ProbabilityGraph {
public:
    void Calculate(std::span<const int> values);

    int Total() const { return total_; }
    const std::string& TotalText() const { return totalText_; }
    engine::Color TotalColor() const { return totalColor_; }
    float GroupAlpha() const { return groupAlpha_; }
    // The fill of each entry's bar; none for a hidden bar (and for every bar while the sum is off).
    const std::vector<std::optional<float>>& Bars() const { return bars_; }

private:
    int total_ = 0;
    std::string totalText_;
    engine::Color totalColor_{1, 1, 1, 1};
    float groupAlpha_ = 1;
    std::vector<std::optional<float>> bars_;
};

}  // namespace oxbrite::gt::maptool
