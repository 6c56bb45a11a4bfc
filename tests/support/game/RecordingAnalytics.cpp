/*
 * Two small sinks turn each event the hub sends into a RecordedEvent and append it to one shared
 * list, so the order across both gates is kept. The recorder and its sinks share ownership of that
 * state, and the query methods read it straight from there. Constructing the recorder replaces the
 * hub's static sinks and destroying it replaces them again, so two recorders alive at once would
 * displace each other.
 */
#include "tests/support/game/RecordingAnalytics.h"

#include <algorithm>

#include "services/AppAnalyticsSink.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"
#include "services/SocialAppEventSink.h"

namespace testing_support {

// A linear search in sending order: with a repeated key the first value wins. An empty value comes
// back as an empty string, which differs from nullopt for a missing key.
std::optional<std::string> RecordedEvent::Value(const std::string& key) const {
    for (const auto& [k, v] : params)
        if (k == key) return v;
    return std::nullopt;
}

std::vector<std::string> RecordedEvent::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : params) keys.push_back(entry.first);
    return keys;
}

struct RecordingAnalytics::State {
    std::vector<RecordedEvent> events;
    // Read on each IsInitialized call, so a test can change it midway and the installed sink
    // answers differently from then on.
    bool socialInitialized = true;
};

namespace {

class Social : public SocialAppEventSink {
public:
    explicit Social(std::shared_ptr<RecordingAnalytics::State> state) : state_(std::move(state)) {}
    bool IsInitialized() const override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AppEventParams* params) override;

private:
    // Shared ownership keeps the state alive for as long as a sink exists, even if the recorder
    // goes first.
    std::shared_ptr<RecordingAnalytics::State> state_;
};

class Analytics : public AppAnalyticsSink {
public:
    explicit Analytics(std::shared_ptr<RecordingAnalytics::State> state) : state_(std::move(state)) {}
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

private:
    std::shared_ptr<RecordingAnalytics::State> state_;
};

bool Social::IsInitialized() const {
    return state_->socialInitialized;
}

void Social::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AppEventParams* params) {
    // The fourth field tells a null parameter object from an empty one: both leave params empty,
    // but only the null one gives hasParams false.
    RecordedEvent event{"social", std::string(name), valueToSum, params != nullptr, {}};
    if (params)
        for (const AppEventParams::Entry& entry : *params)
            event.params.emplace_back(std::string(entry.key), entry.value.ToText());
    state_->events.push_back(std::move(event));
}

void Analytics::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    // This gate passes no value to sum, and a span cannot be null, so hasParams is true even for
    // an event with no parameters.
    RecordedEvent event{"analytics", std::string(name), std::nullopt, true, {}};
    for (const Parameter& parameter : parameters)
        event.params.emplace_back(std::string(parameter.first), parameter.second);
    state_->events.push_back(std::move(event));
}
}  // namespace

RecordingAnalytics::RecordingAnalytics() : state_(std::make_shared<State>()) {
    AppEventManager::SetSocialSink(std::make_shared<Social>(state_));
    AppEventManager::SetAnalyticsSink(std::make_shared<Analytics>(state_));
}

RecordingAnalytics::~RecordingAnalytics() {
    // Passing null drops the hub's recording sinks, so events sent after this no longer reach the
    // list.
    AppEventManager::SetSocialSink(nullptr);
    AppEventManager::SetAnalyticsSink(nullptr);
}

void RecordingAnalytics::SetSocialInitialized(bool initialized) {
    state_->socialInitialized = initialized;
}

const std::vector<RecordedEvent>& RecordingAnalytics::events() const {
    return state_->events;
}

void RecordingAnalytics::Clear() {
    state_->events.clear();
}

// An empty gate, the default, matches both gates; names repeat when an event came more than once.
std::vector<std::string> RecordingAnalytics::Names(const std::string& gate) const {
    std::vector<std::string> names;
    for (const RecordedEvent& event : state_->events)
        if (gate.empty() || event.gate == gate) names.push_back(event.name);
    return names;
}

const RecordedEvent* RecordingAnalytics::Last(const std::string& name) const {
    // Searches from the newest event back. The pointer leads into the vector, so a later event or
    // Clear can invalidate it; copy the record to keep it longer.
    for (auto it = state_->events.rbegin(); it != state_->events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

int RecordingAnalytics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(state_->events.begin(), state_->events.end(),
                                          [&](const RecordedEvent& event) { return event.name == name; }));
}

}  // namespace testing_support
