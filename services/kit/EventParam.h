#pragma once
// One parameter of a service-kit analytics event: a key with a text or a number (or neither).
// Numbers other than whole ones are rounded to 6 decimal places, ties to even.
#include <optional>
#include <string>
#include <variant>

namespace Pellora::Analytics {

class EventParam {
public:
    static constexpr int DecimalPlaceLimit = 6;
    // What the object form takes: nothing, a text, or a number of one of the kinds.
    using Value = std::variant<std::monostate, std::string, const char*, int, float, double>;

    explicit EventParam(std::string key) : Key(std::move(key)) {}
    EventParam(std::string key, std::string value) : Key(std::move(key)), StringValue(std::move(value)) {}
    EventParam(std::string key, const char* value) : Key(std::move(key)) {
        if (value) StringValue = std::string(value);
    }
    EventParam(std::string key, int value) : Key(std::move(key)), NumericValue(value) {}
    EventParam(std::string key, float value) : Key(std::move(key)), NumericValue(Round(static_cast<double>(value))) {}
    EventParam(std::string key, double value) : Key(std::move(key)), NumericValue(Round(value)) {}
    static EventParam FromObject(std::string key, const Value& value);

    static double Round(double value);

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;

    bool operator==(const EventParam&) const = default;
};

}  // namespace Pellora::Analytics
