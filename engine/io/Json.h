#pragma once
// Records as JSON, over nlohmann-json. Include this only from .cpp files that read or write
// records; other headers stay free of the JSON library.
//
//   struct LevelRow { int id = 0; std::string name; std::vector<int> goals; };
//   ENGINE_JSON_RECORD(LevelRow, id, name, goals)   // at namespace scope, in LevelRow's namespace
//
//   auto row = engine::json::ReadRecord<LevelRow>(text);   // std::optional<LevelRow>
//   std::string text = engine::json::WriteRecord(*row);
//
// Reading is lenient the way saved data and server replies need: unknown members are
// ignored; a missing or null member keeps the field's default; a member of the wrong type
// keeps the default too, except that numbers given as numeric text and text given as a
// number are converted ("12" reads into an int, 12 into a string), a whole float reads
// into an integer, and integers out of the field's range keep the default. Nested records,
// std::vector, std::map<std::string, T>, enums (as their number) and nlohmann::json
// members work. Nothing throws: failures log a warning and give a neutral value.
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::json {

// Deeper nesting than any record needs; a text that nests its arrays and objects deeper is not
// parsed, which keeps the recursive walks of a value (copy, print, free) short on hostile input.
constexpr int kMaxDepth = 256;
// Whether the text nests its arrays and objects deeper than kMaxDepth (brackets in strings do
// not count); read without parsing.
bool NestsTooDeep(std::string_view text);

// Parses a JSON text; nullopt (and a warning) when it is not valid JSON or nests deeper than
// kMaxDepth. The warning gives the position of the fault, never the text itself (it may be
// deciphered data).
std::optional<nlohmann::json> Parse(std::string_view text);
// The same without the warning, for readers that report the fault themselves.
std::optional<nlohmann::json> TryParse(std::string_view text);

// The members of a flat JSON object as text: strings as they are, numbers and booleans
// as written, null as "", nested arrays and objects as their JSON text. Not an object:
// a warning and an empty map.
std::map<std::string, std::string> ToDictionary(std::string_view text);

// Compact JSON text; invalid UTF-8 in strings is replaced rather than failing.
std::string Dump(const nlohmann::json& value);

namespace detail {

void Warn(std::string_view message);
bool ReadBool(const nlohmann::json& j, bool& out);
bool ReadSigned(const nlohmann::json& j, long long& out);
bool ReadUnsigned(const nlohmann::json& j, unsigned long long& out);
bool ReadDouble(const nlohmann::json& j, double& out);
bool ReadString(const nlohmann::json& j, std::string& out);

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsTextMap : std::false_type {};
template <typename V, typename C, typename A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

// Types declared with ENGINE_JSON_RECORD, found through the marker the macro defines.
template <typename T>
concept Record = requires(const T* p) {
    engine_json_is_record(p);
};

// Reads `j` into `out`; false, with `out` untouched, when `j` cannot become a T.
template <typename T>
bool Read(const nlohmann::json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(j, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        if (!Read(j, value)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long value = 0;
        if (!ReadSigned(j, value) || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
            return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long value = 0;
        if (!ReadUnsigned(j, value) || value > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0;
        if (!ReadDouble(j, value)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(j, out);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        out = j;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T items;
        items.reserve(j.size());
        for (const auto& element : j) {
            // An element of the wrong type keeps its place with the default value.
            typename T::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsTextMap<T>::value) {
        if (!j.is_object()) return false;
        T items;
        for (const auto& [key, element] : j.items()) {
            typename T::mapped_type item{};
            Read(element, item);
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        from_json(j, out);
        return true;
    } else {
        try {
            T value = j.template get<T>();
            out = std::move(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
}

template <typename T>
nlohmann::json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return nlohmann::json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& element : value) items.push_back(Write(static_cast<const typename T::value_type&>(element)));
        return items;
    } else if constexpr (IsTextMap<T>::value) {
        nlohmann::json items = nlohmann::json::object();
        for (const auto& [key, element] : value) items[key] = Write(element);
        return items;
    } else if constexpr (Record<T>) {
        nlohmann::json j;
        to_json(j, value);
        return j;
    } else {
        return nlohmann::json(value);
    }
}

template <typename T>
void ReadMember(const nlohmann::json& j, const char* name, T& field) {
    const auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    Read(*it, field);
}

}  // namespace detail

// The value read from parsed JSON (a record must be given an object); nullopt when it is
// not of the right shape.
template <typename T>
std::optional<T> FromJson(const nlohmann::json& j) {
    try {
        T value{};
        if (detail::Read(j, value)) return value;
        detail::Warn("JSON value does not have the shape of the record");
    } catch (const std::exception& e) {
        detail::Warn(e.what());
    }
    return std::nullopt;
}

template <typename T>
std::optional<T> ReadRecord(std::string_view text) {
    const auto parsed = Parse(text);
    if (!parsed) return std::nullopt;
    return FromJson<T>(*parsed);
}

template <typename T>
nlohmann::json ToJson(const T& value) {
    try {
        return detail::Write(value);
    } catch (const std::exception& e) {
        detail::Warn(e.what());
        return nullptr;
    }
}

// "" when the value cannot be written.
template <typename T>
std::string WriteRecord(const T& value) {
    try {
        return Dump(detail::Write(value));
    } catch (const std::exception& e) {
        detail::Warn(e.what());
        return {};
    }
}

}  // namespace engine::json

#define ENGINE_JSON_WRITE_MEMBER(field) engine_json_j[#field] = ::engine::json::detail::Write(engine_json_v.field);
#define ENGINE_JSON_READ_MEMBER(field) ::engine::json::detail::ReadMember(engine_json_j, #field, engine_json_v.field);

// Declares to_json/from_json for a record with up to 60 fields. Use it at namespace scope,
// in the namespace of the type, so that argument-dependent lookup finds the functions.
#define ENGINE_JSON_RECORD(Type, ...)                                                    \
    inline constexpr bool engine_json_is_record(const Type*) {                           \
        return true;                                                                     \
    }                                                                                    \
    inline void to_json(nlohmann::json& engine_json_j, const Type& engine_json_v) {      \
        engine_json_j = nlohmann::json::object();                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                    \
    inline void from_json(const nlohmann::json& engine_json_j, Type& engine_json_v) {    \
        if (!engine_json_j.is_object()) return;                                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))  \
    }
