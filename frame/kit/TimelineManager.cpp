/*
 * Records start and end stamps per id and writes them to the log. Stamps come from Now, which
 * subtracts the counter reading taken in the constructor. Starting and ending do nothing while
 * disabled, but queries and prints still work on what was recorded. The group prints gather
 * pointers into the table and go through PrintSorted to Print, which also closes a timeline that
 * is still running.
 */
#include "frame/kit/TimelineManager.h"

#include <algorithm>
#include <chrono>

#include "frame/kit/Log.h"

namespace Pellora {
namespace {

std::int64_t SteadyTicks() {
    using namespace std::chrono;
    // The mask keeps the value between 0 and 2147483647, so the counter starts again from 0 about
    // every 24.8 days.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() & 0x7fffffff;
}

}  // namespace

TimelineManager::TimelineManager(Ticks ticks) : ticks_(ticks ? std::move(ticks) : Ticks(SteadyTicks)) {
    // ticks_ has to be set by now, as this reading becomes the zero point of all later stamps.
    startTime_ = ticks_();
}

std::int64_t TimelineManager::Now() const {
    return ticks_() - startTime_;
}

void TimelineManager::StartTimeline(const std::string& id, const std::vector<std::string>& tags) {
    if (disable_) return;
    // Creates the entry or reuses it; a restart under the same id replaces the tags and both
    // times.
    Timeline& timeline = timelineTable[id];
    timeline.Id = id;
    timeline.Tags = tags;
    timeline.EndTime = 0;
    timeline.StartTime = Now();
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (disable_) return;
    const auto found = timelineTable.find(id);
    if (found == timelineTable.end()) return;
    // Ending an ended timeline again moves its end to the present.
    found->second.EndTime = Now();
}

bool TimelineManager::IsRunning(const std::string& id) const {
    const auto found = timelineTable.find(id);
    // Zero means unset in both fields, so only a positive start with no end counts.
    return found != timelineTable.end() && found->second.StartTime > 0 && found->second.EndTime == 0;
}

std::int64_t TimelineManager::GetStartTime(const std::string& id) const {
    const auto found = timelineTable.find(id);
    return found == timelineTable.end() ? -1 : found->second.StartTime;
}

std::int64_t TimelineManager::GetEndTime(const std::string& id) const {
    const auto found = timelineTable.find(id);
    return found == timelineTable.end() ? -1 : found->second.EndTime;
}

std::int64_t TimelineManager::GetElapsedTime(const std::string& id) const {
    const auto found = timelineTable.find(id);
    // Subtracts the stored stamps, so the end must have been set first, by EndTimeline or a print.
    return found == timelineTable.end() ? -1 : found->second.EndTime - found->second.StartTime;
}

void TimelineManager::Print(Timeline& timeline) {
    // Printing a running timeline ends it for good, even while disabled. A start of 1500 and an
    // end of 4000 print as 2.5 secs.
    if (timeline.StartTime > 0 && timeline.EndTime == 0) timeline.EndTime = Now();
    const double elapsed = static_cast<double>(timeline.EndTime - timeline.StartTime) / 1000.0;
    Log::Info("[{0}]\nElapsedTime: {1} secs\nStartTime: {2}\nEndTime: {3}",
              {timeline.Id, elapsed, timeline.StartTime, timeline.EndTime});
}

void TimelineManager::PrintTimeline(const std::string& id) {
    const auto found = timelineTable.find(id);
    if (found != timelineTable.end()) Print(found->second);
}

void TimelineManager::PrintSorted(std::vector<Timeline*> timelines) {
    // Both callers collect in map order, so the stable sort leaves timelines with equal starts
    // ordered by id.
    std::stable_sort(timelines.begin(), timelines.end(),
                     [](const Timeline* a, const Timeline* b) { return a->StartTime < b->StartTime; });
    for (Timeline* timeline : timelines) Print(*timeline);
}

void TimelineManager::PrintTimelineByTags(const std::vector<std::string>& tags) {
    std::vector<Timeline*> matching;
    for (auto& entry : timelineTable) {
        Timeline& timeline = entry.second;
        // A timeline must carry every requested tag; an empty request therefore matches all of
        // them.
        const bool all = std::all_of(tags.begin(), tags.end(), [&timeline](const std::string& tag) {
            return std::find(timeline.Tags.begin(), timeline.Tags.end(), tag) != timeline.Tags.end();
        });
        if (all) matching.push_back(&timeline);
    }
    if (matching.empty()) {
        Log::Info("Couldn't get proper timelines with the tags.");
        return;
    }
    PrintSorted(std::move(matching));
}

void TimelineManager::PrintAllTimeline() {
    std::vector<Timeline*> all;
    for (auto& [id, timeline] : timelineTable) all.push_back(&timeline);
    PrintSorted(std::move(all));
}

}  // namespace Pellora
