#pragma once
// Sinks for the analytics hub that record every event of both gates in the order they came, for
// tests of what the hub sends. Installed on construction, the desktop's sinks are back on
// destruction; the social network counts as started unless told otherwise.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct RecordedEvent {
    // "social" or "analytics".
    std::string gate;
    std::string name;
    std::optional<float> valueToSum;
    bool hasParams = false;
    // Keys and values as text, in order.
    std::vector<std::pair<std::string, std::string>> params;

    // The text of a key, nullopt when the event has none.
    std::optional<std::string> Value(const std::string& key) const;
    std::vector<std::string> Keys() const;
};

class RecordingAnalytics {
public:
    RecordingAnalytics();
    ~RecordingAnalytics();
    RecordingAnalytics(const RecordingAnalytics&) = delete;
    RecordingAnalytics& operator=(const RecordingAnalytics&) = delete;

    void SetSocialInitialized(bool initialized);
    const std::vector<RecordedEvent>& events() const;
    void Clear();
    // The names of the events so far, in order (of one gate when given).
    std::vector<std::string> Names(const std::string& gate = {}) const;
    // The last event of that name; null when none came.
    const RecordedEvent* Last(const std::string& name) const;
    int Count(const std::string& name) const;

    // What the installed sinks write to.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace testing_support
