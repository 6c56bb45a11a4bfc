#pragma once
// Tweens and callbacks placed on one timeline, played as one tween.
//
// A tween placed in a sequence belongs to it: it is no longer advanced on its own, and its
// delay moves its place on the timeline. A sequence is built before it starts; changes after
// its first step are ignored with a warning. Its default ease is Linear (the ease maps the
// sequence's own time). Loops: Restart shows every tween's start again before each loop, Yoyo
// plays every other loop backwards (Incremental plays like Restart).
//
// A tween of the sequence whose target is destroyed is dropped silently; the rest plays on.
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenOf<Sequence> {
public:
    Sequence();

    // At the end of the timeline.
    std::shared_ptr<Sequence> Append(TweenPtr tween);
    // At the same time as the tween appended, joined or inserted last.
    std::shared_ptr<Sequence> Join(TweenPtr tween);
    std::shared_ptr<Sequence> Insert(float atPosition, TweenPtr tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Moves everything placed so far later by the interval.
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(std::function<void()> callback);
    std::shared_ptr<Sequence> InsertCallback(float atPosition, std::function<void()> callback);

protected:
    void Startup() override {}
    void Evaluate(int loop, double loopTime) override;
    void ShowStart() override;
    void OnKilled() override;
    void OnDropped() override;

private:
    struct Entry {
        double start = 0;
        double length = 0;
        TweenPtr tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    bool Place(double start, const TweenPtr& tween);
    // Sequence time at a time of a loop, through the ease and the loop's direction.
    double LocalTime(int loop, double loopTime) const;
    bool Backward(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
    void BeginLoop(int loop);
    // Moves every entry from one sequence time to another, firing the callbacks passed.
    void Sweep(double from, double to);
    void RewindEntries();

    std::vector<Entry> entries_;
    double lastPlaced_ = 0;
    int loop_ = -1;
    double time_ = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
