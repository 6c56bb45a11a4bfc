/*
 * Turns a list of percentages into the numbers a stacked bar is drawn from, replacing the previous
 * result on each call.
 */
#include "editor/ProbabilityGraph.h"

#include "engine/io/Format.h"

namespace oxbrite::gt::maptool {

void ProbabilityGraph::Calculate(std::span<const int> values) {
    total_ = 0;
    for (int value : values) total_ += value;
    totalText_ = engine::Format("{0}%", total_);
    bars_.assign(values.size(), std::nullopt);
    if (total_ != 100) {
        totalColor_ = {1, 0, 0, 1};
        groupAlpha_ = 0.2f;
        return;
    }
    totalColor_ = {1, 1, 1, 1};
    groupAlpha_ = 1;
    int before = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] <= 0) continue;
        // Values 20, 0, 30, 50 give fills 0.2, none, 0.5 and 1.
        before += values[i];
        bars_[i] = static_cast<float>(before) / 100.0f;
    }
}

}  // namespace oxbrite::gt::maptool
