/*
 * Turns queue entries into JSON and back. DataJson builds the event data both for the request body
 * and for the backup entry, where EntryJson adds the index and a second copy of the parameters.
 * ListToJson and ListFromJson handle the whole queue, null entries included. Writing puts null for
 * an absent value, and reading takes a null or missing optional member as absent, so a saved queue
 * comes back with the same gaps. Reading is strict about types: one malformed entry refuses the
 * whole text.
 */
#include "services/kit/AppEventSend.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace Pellora::Analytics {
namespace {
// Members are written in the order they are set.
using json = nlohmann::ordered_json;

// Gives 3.0 as 3 and 2.5 as 2.5. The limit is 2 to the power 53, below which a double holds every
// whole number exactly and the cast to a 64-bit integer cannot overflow. Infinity and NaN stay
// doubles, which the JSON library writes as null.
json Number(double value) {
    // Whole numbers are written without a fraction, as the endpoint's other clients write them.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9007199254740992.0)
        return static_cast<std::int64_t>(value);
    return value;
}

json ParamsJson(const std::optional<std::vector<EventParam>>& params) {
    // No list becomes null while an empty list becomes [], and ReadParams keeps the two apart in
    // the same way.
    if (!params) return nullptr;
    json list = json::array();
    for (const EventParam& p : *params)
        list.push_back({{"key", p.Key},
                        {"string_value", p.StringValue ? json(*p.StringValue) : json(nullptr)},
                        {"numeric_value", p.NumericValue ? Number(*p.NumericValue) : json(nullptr)}});
    return list;
}

json Optional(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

json DataJson(const AppEventData& data) {
    json body = json::object();
    body["ev_name"] = data.EventName;
    body["user_id"] = Optional(data.UserId);
    body["p_user_id"] = Optional(data.PUserId);
    body["params"] = ParamsJson(data.Params);
    return body;
}

// The member names and their capitals must match the ones ReadEntry looks up, or a saved queue
// will not read back.
json EntryJson(const AppEventSend& entry) {
    json body = json::object();
    body["Index"] = entry.Index;
    body["EventData"] = DataJson(entry.EventData);
    body["EventParam"] = ParamsJson(entry.EventParams);
    return body;
}

// Writes compact JSON without line breaks. The replace handler puts the Unicode replacement
// character in place of invalid UTF-8; the library's default would throw on such text.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A text member, or nothing; false when the member is of another type.
bool ReadText(const json& object, const char* name, std::optional<std::string>& out) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

// Fills out only once the whole list has been read, so a failure halfway leaves it untouched. A
// null leaves it without a value and still counts as success.
bool ReadParams(const json& value, std::optional<std::vector<EventParam>>& out) {
    if (value.is_null()) return true;
    if (!value.is_array()) return false;
    std::vector<EventParam> params;
    for (const json& p : value) {
        if (!p.is_object() || !p.contains("key") || !p["key"].is_string()) return false;
        EventParam param(p["key"].get<std::string>());
        if (!ReadText(p, "string_value", param.StringValue)) return false;
        // The number is taken as stored and not rounded again, since the constructor used here
        // takes the key alone.
        if (const auto n = p.find("numeric_value"); n != p.end() && !n->is_null()) {
            if (!n->is_number()) return false;
            param.NumericValue = n->get<double>();
        }
        params.push_back(std::move(param));
    }
    out = std::move(params);
    return true;
}

// An empty result has two meanings, and ok tells them apart: true for a null entry, which keeps
// its place in the queue, false for a malformed one. It is set to false early so that each later
// return without a value reports failure.
std::optional<AppEventSend> ReadEntry(const json& value, bool& ok) {
    ok = true;
    if (value.is_null()) return std::nullopt;
    ok = false;
    if (!value.is_object()) return std::nullopt;
    const auto index = value.find("Index");
    const auto data = value.find("EventData");
    // Index and EventData are required. An index written as 1.0 is refused too, as the library
    // counts it as a float.
    if (index == value.end() || !index->is_number_integer() || data == value.end() || !data->is_object())
        return std::nullopt;
    AppEventSend entry;
    const auto number = index->get<std::int64_t>();
    // The upper limit is the largest 32-bit int, so the cast below keeps the value. An unsigned
    // number too large for 64 signed bits turns negative in the conversion and is refused here as
    // well.
    if (number < 0 || number > 2147483647) return std::nullopt;
    entry.Index = static_cast<int>(number);
    const auto name = data->find("ev_name");
    if (name == data->end() || !name->is_string()) return std::nullopt;
    entry.EventData.EventName = name->get<std::string>();
    if (!ReadText(*data, "user_id", entry.EventData.UserId) || !ReadText(*data, "p_user_id", entry.EventData.PUserId))
        return std::nullopt;
    if (const auto params = data->find("params"); params != data->end() && !ReadParams(*params, entry.EventData.Params))
        return std::nullopt;
    if (const auto params = value.find("EventParam"); params != value.end() && !ReadParams(*params, entry.EventParams))
        return std::nullopt;
    ok = true;
    return entry;
}

}  // namespace

// EventParams is copied in the initializer list, which runs before the body moves the same
// argument into EventData.Params. Both members therefore hold the full list.
AppEventSend::AppEventSend(int index, std::optional<std::string> userId, std::optional<std::string> pUserId,
                           std::string eventName, std::optional<std::vector<EventParam>> eventParams)
    : Index(index), EventParams(eventParams) {
    EventData.EventName = std::move(eventName);
    EventData.UserId = std::move(userId);
    EventData.PUserId = std::move(pUserId);
    EventData.Params = std::move(eventParams);
}

std::string AppEventSend::ToByteEventParams() const {
    return Dump(DataJson(EventData));
}

std::string AppEventSend::ToString() const {
    return Dump(EntryJson(*this));
}

std::string AppEventSend::ListToJson(const std::vector<std::optional<AppEventSend>>& list) {
    json array = json::array();
    for (const auto& entry : list) array.push_back(entry ? EntryJson(*entry) : json(nullptr));
    return Dump(array);
}

std::optional<std::vector<std::optional<AppEventSend>>> AppEventSend::ListFromJson(const std::string& text) {
    // Checked before parsing, so that text nested too deeply never reaches the parser.
    if (engine::json::NestsTooDeep(text)) return std::nullopt;
    // With exceptions switched off, a syntax error gives a discarded value, which the next line
    // tests.
    const json value = json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_array()) return std::nullopt;
    std::vector<std::optional<AppEventSend>> list;
    for (const json& item : value) {
        bool ok = false;
        std::optional<AppEventSend> entry = ReadEntry(item, ok);
        // For the text [null, 5] the null is accepted, but 5 is no object, so the result is
        // nothing and not a list of one.
        if (!ok) return std::nullopt;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Pellora::Analytics
