/*
 * Declares a table of timings keyed by a string id, as a service interface and the class that
 * implements it. A start call creates or resets an entry, an end call stamps it, and entries stay
 * available to the getters and prints until Clear empties the table.
 */
#pragma once
// Named stopwatches: times in milliseconds since the manager was made, on a 31-bit tick counter.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frame/kit/IService.h"

namespace Pellora {

struct Timeline {
    std::string Id;
    std::int64_t StartTime = 0;
    // Stays 0 until the timeline is ended, which is how a running one is recognized.
    std::int64_t EndTime = 0;
    std::vector<std::string> Tags;
};

// The virtual base gives a class that implements several such interfaces a single IService, so
// converting it to IService stays unambiguous.
class ITimelineManager : public virtual IService {
public:
    // Affects only StartTimeline and EndTimeline; recorded entries are kept, and a timeline
    // running at that moment stays open.
    virtual void DisableTimeline(bool disable) = 0;
    virtual bool IsDisabled() const = 0;
    virtual void StartTimeline(const std::string& id, const std::vector<std::string>& tags = {}) = 0;
    virtual void EndTimeline(const std::string& id) = 0;
    virtual bool DoesExist(const std::string& id) const = 0;
    virtual bool IsRunning(const std::string& id) const = 0;
    // The three time getters return -1 for an unknown id.
    virtual std::int64_t GetStartTime(const std::string& id) const = 0;
    virtual std::int64_t GetEndTime(const std::string& id) const = 0;
    virtual std::int64_t GetElapsedTime(const std::string& id) const = 0;
    virtual void PrintTimeline(const std::string& id) = 0;
    virtual void PrintTimelineByTags(const std::vector<std::string>& tags) = 0;
    virtual void PrintAllTimeline() = 0;
    virtual void Clear() = 0;
};

class TimelineManager : public ITimelineManager {
public:
    // The tick counter in milliseconds; the system's steady clock when none is given.
    using Ticks = std::function<std::int64_t()>;
    // The counter is called once here and again for each stamp. If it reads 5000 now and 6500 at a
    // start, that start is stored as 1500.
    explicit TimelineManager(Ticks ticks = {});

    void DisableTimeline(bool disable) override { disable_ = disable; }
    bool IsDisabled() const override { return disable_; }
    // Default arguments follow the static type of the call, so this default must match the one in
    // the interface.
    void StartTimeline(const std::string& id, const std::vector<std::string>& tags = {}) override;
    void EndTimeline(const std::string& id) override;
    bool DoesExist(const std::string& id) const override { return timelineTable.contains(id); }
    bool IsRunning(const std::string& id) const override;
    std::int64_t GetStartTime(const std::string& id) const override;
    std::int64_t GetEndTime(const std::string& id) const override;
    std::int64_t GetElapsedTime(const std::string& id) const override;
    void PrintTimeline(const std::string& id) override;
    void PrintTimelineByTags(const std::vector<std::string>& tags) override;
    void PrintAllTimeline() override;
    void Clear() override { timelineTable.clear(); }

private:
    std::int64_t Now() const;
    void Print(Timeline& timeline);
    void PrintSorted(std::vector<Timeline*> timelines);

    // Not empty after construction, since the constructor falls back to the steady clock; Now
    // calls it without a check.
    Ticks ticks_;
    // Map nodes do not move, so the group prints can hold pointers to entries while they sort and
    // print.
    std::map<std::string, Timeline> timelineTable;
    std::int64_t startTime_ = 0;
    bool disable_ = false;
};

}  // namespace Pellora
