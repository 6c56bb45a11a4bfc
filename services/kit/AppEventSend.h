#pragma once
// One event of the service-kit uploader: the request body (AppEventData) and the queued entry
// (AppEventSend) with its running index.
#include <optional>
#include <string>
#include <vector>

#include "services/kit/EventParam.h"

namespace Pellora::Analytics {

struct AppEventData {
    std::string EventName;
    // None for the "registered" event.
    std::optional<std::string> UserId;
    std::optional<std::string> PUserId;
    std::optional<std::vector<EventParam>> Params;

    bool operator==(const AppEventData&) const = default;
};

// The endpoint's answer; never read.
struct AppEventRes {
    std::string Status;
    std::string Error;
};

class AppEventSend {
public:
    AppEventSend() = default;
    AppEventSend(int index, std::optional<std::string> userId, std::optional<std::string> pUserId,
                 std::string eventName, std::optional<std::vector<EventParam>> eventParams);

    // The request body: UTF-8 JSON of the event data, absent values as null.
    std::string ToByteEventParams() const;
    // The JSON of the whole entry, as the backup file holds it.
    std::string ToString() const;

    // The queue as the backup file holds it; null entries stay null.
    static std::string ListToJson(const std::vector<std::optional<AppEventSend>>& list);
    // The queue read back, or nothing when the text is not a list of entries (or nulls).
    static std::optional<std::vector<std::optional<AppEventSend>>> ListFromJson(const std::string& text);

    int Index = 0;
    AppEventData EventData;
    std::optional<std::vector<EventParam>> EventParams;
};

}  // namespace Pellora::Analytics
