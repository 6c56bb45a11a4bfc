/*
 * Plays tweens and callbacks placed on a shared timeline. The building calls fill entries_ and
 * stretch duration_, and CanChange refuses them once the sequence is locked or ended. Evaluate
 * then turns a loop and a time in it into sweeps over that timeline, and Sweep moves the tweens
 * and fires the callbacks it passes. time_ and loop_ remember where the last sweep ended, with
 * loop_ at -1 before any loop has begun.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

Sequence::Sequence() {
    // This ease bends the time of the whole timeline, on top of each tween's own ease; Linear
    // leaves the tweens' timing as placed.
    ease_ = Ease::Linear;
}

bool Sequence::CanChange(const char* what) const {
    if (!IsActive() || Locked()) {
        Debug::LogWarning(std::string("A sequence cannot change once it has started or ended; ") + what +
                          " is ignored.");
        return false;
    }
    return true;
}

bool Sequence::Place(double start, const TweenPtr& tween) {
    if (!CanChange("adding a tween")) return false;
    if (!tween || tween.get() == this || !tween->IsActive() || tween->nested_ || tween->Locked()) {
        Debug::LogWarning("Only a new tween that is in no other sequence can join a sequence; it is ignored.");
        return false;
    }
    if (tween->loops_ < 0) {
        Debug::LogWarning("A tween inside a sequence cannot loop forever; it plays once.");
        tween->loops_ = 1;
    }
    // Marks the tween as taken, so no other sequence accepts it.
    tween->nested_ = true;
    Entry entry;
    // The tween's delay becomes part of its start: placed at 2 with delay 0.5 and length 1, it
    // runs from 2.5 to 3.5. lastPlaced_ stays 2, so a joined tween counts its own delay from
    // there.
    entry.start = std::max(0.0, start) + tween->delay_;
    entry.length = tween->TotalDuration();
    entry.tween = tween;
    entries_.push_back(std::move(entry));
    lastPlaced_ = std::max(0.0, start);
    duration_ = std::max(duration_, static_cast<float>(entries_.back().start + entries_.back().length));
    return true;
}

SequencePtr Sequence::Append(TweenPtr tween) {
    Place(duration_, tween);
    return self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    Place(lastPlaced_, tween);
    return self();
}

SequencePtr Sequence::Insert(float atPosition, TweenPtr tween) {
    Place(atPosition, tween);
    return self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // The gap is only extra duration, with no entry. lastPlaced_ stays put, so Join still lines up
    // with the last placed tween.
    if (CanChange("an interval") && seconds > 0) duration_ += seconds;
    return self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (!CanChange("an interval") || seconds <= 0) return self();
    // Everything placed so far moves later, and lastPlaced_ moves along to keep Join aligned.
    for (Entry& e : entries_) e.start += seconds;
    lastPlaced_ += seconds;
    duration_ += seconds;
    return self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

// Callbacks leave lastPlaced_ alone, so Join after one still refers to the last tween.
SequencePtr Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!CanChange("a callback") || !callback) return self();
    Entry entry;
    entry.start = std::max(0.0f, atPosition);
    entry.callback = std::move(callback);
    entries_.push_back(std::move(entry));
    duration_ = std::max(duration_, static_cast<float>(entries_.back().start));
    return self();
}

double Sequence::LocalTime(int loop, double loopTime) const {
    if (duration_ <= 0) return 0;
    // Mirrored before easing: with duration 4, time 1 of a backward loop is timeline time 3.
    if (Backward(loop)) loopTime = duration_ - loopTime;
    if (ease_ == Ease::Linear) return loopTime;
    return duration_ * static_cast<double>(EaseFunction(ease_, static_cast<float>(loopTime / duration_)));
}

void Sequence::BeginLoop(int loop) {
    loop_ = loop;
    // A backward loop starts from the end. A later forward yoyo loop needs no reset, as it goes on
    // from where the backward one stopped.
    if (Backward(loop)) {
        time_ = duration_;
    } else if (loop == 0 || loopType_ != LoopType::Yoyo) {
        RewindEntries();
        // Below zero, so that callbacks at time 0 fire.
        time_ = -1;
    }
}

void Sequence::Evaluate(int loop, double loopTime) {
    if (loop != loop_) {
        if (loop_ >= 0) {
            // Finishes the old loop first. Going from loop 0 to 3 completes 0, plays 1 and 2 in
            // full, then begins 3.
            Sweep(time_, Backward(loop_) ? 0 : duration_);
            // Loops passed over within one step still play their callbacks.
            for (int l = loop_ + 1; l < loop && IsActive(); ++l) {
                BeginLoop(l);
                Sweep(time_, Backward(l) ? 0 : duration_);
            }
        }
        // A callback fired above may have ended the sequence.
        if (!IsActive()) return;
        BeginLoop(loop);
    }
    Sweep(time_, LocalTime(loop, loopTime));
}

void Sequence::Sweep(double from, double to) {
    time_ = to;
    if (to >= from) {
        // IsActive is asked again before each entry, because a callback may end the sequence in
        // mid-sweep.
        for (std::size_t i = 0; i < entries_.size() && IsActive(); ++i) {
            Entry& e = entries_[i];
            if (e.callback) {
                // The start of the range is left out and its end included, so sweeps 0 to 1 and 1
                // to 2 fire a callback at 1 once, in the first.
                if (from < e.start - TIME_TOLERANCE && e.start <= to + TIME_TOLERANCE) Fire(e.callback);
                continue;
            }
            Tween& t = *e.tween;
            if (!t.active_ || to + TIME_TOLERANCE < e.start || from > e.start + e.length) continue;
            if (!t.TargetAlive()) {
                t.Finish();
                continue;
            }
            // Capped at the length, so a step past the end still lands the tween on its final
            // state.
            t.MoveTo(std::min(to - e.start, e.length));
        }
    } else {
        // Backwards in time, the entries are visited last to first.
        for (std::size_t i = entries_.size(); i-- > 0 && IsActive();) {
            Entry& e = entries_[i];
            if (e.callback) {
                if (to < e.start - TIME_TOLERANCE && e.start < from - TIME_TOLERANCE) Fire(e.callback);
                continue;
            }
            Tween& t = *e.tween;
            if (!t.active_ || to > e.start + e.length || from < e.start) continue;
            if (!t.TargetAlive()) {
                t.Finish();
                continue;
            }
            t.MoveTo(std::max(to - e.start, 0.0));
        }
    }
}

void Sequence::RewindEntries() {
    // Last to first, so where several tweens drive the same value, the earliest placed sets it
    // last.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (!e.tween || !e.tween->active_) continue;
        if (!e.tween->TargetAlive()) {
            e.tween->Finish();
            continue;
        }
        e.tween->BackToStart();
    }
}

void Sequence::ShowStart() {
    RewindEntries();
    // With loop_ at -1, the next Evaluate begins its loop afresh without finishing an old one.
    loop_ = -1;
    time_ = -1;
}

void Sequence::OnKilled() {
    for (Entry& e : entries_) {
        if (e.tween) e.tween->Finish();
        // Callbacks often hold the sequence; releasing them breaks the cycle.
        e.callback = nullptr;
    }
}

void Sequence::OnDropped() {
    for (Entry& e : entries_) {
        if (e.tween) e.tween->Drop();
        e.callback = nullptr;
    }
}

}  // namespace engine
