/*
 * Turns JSON text into nlohmann values and converts single values leniently to C++ types. Text
 * passes a nesting check before the parser sees it, and parser exceptions become an empty
 * optional, with a warning from Parse and silently from TryParse. The Read functions in detail are
 * the leaves that the header's Read template calls for each field; they return false and leave the
 * output alone when a value does not fit, which is how a field keeps its default.
 */
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine::json {

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and expose
            // later brackets to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 256th open level still passes; the 257th stops the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            // A stray closer can take depth below zero, but the parser rejects the text at that
            // same character.
            --depth;
        }
    }
    return false;
}

namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseDoubleText(std::string_view text, double& out) {
    text = Trim(text);
    // strtod consumes nothing of an empty copy, so the end check below would pass and blank text
    // would read as 0.
    if (text.empty()) return false;
    // strtod reads "1e5", "NaN" and "Infinity" as .NET does; it needs a terminated copy.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // The whole text must be used, so "12abc" fails, and so does an overflow such as "1e999".
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

bool WholeDouble(double value, double low, double high) {
    // Rules out NaN, infinities and fractions, and keeps the value in range, since casting an
    // out-of-range double to an integer is undefined.
    return std::isfinite(value) && value == std::trunc(value) && value >= low && value < high;
}

// An integer from a float or from text (whole-number text, or numeric text holding a whole
// number); the value must lie in [low, high).
template <typename Int>
bool ReadWholeNumber(const nlohmann::json& j, Int& out, double low, double high) {
    double value = 0;
    if (j.is_number_float()) {
        value = j.get<double>();
    } else if (j.is_string()) {
        const std::string_view text = Trim(j.get_ref<const std::string&>());
        Int whole = 0;
        // Tried before the double route to keep every digit: "9007199254740993" would come back
        // from a double as 9007199254740992.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            out = whole;
            return true;
        }
        // Text such as "12.0" or "1e3" gets here and reads as 12 or 1000; "12.5" parses but fails
        // the whole-number check below.
        if (!ParseDoubleText(text, value)) return false;
    } else {
        return false;
    }
    if (!WholeDouble(value, low, high)) return false;
    out = static_cast<Int>(value);
    return true;
}

// Parses the text; on failure, nullopt and (in `fault`) what went wrong, without the text.
std::optional<nlohmann::json> ParseText(std::string_view text, std::string* fault) {
    // Must come before the parse, because freeing or copying a deeply nested value recurses once
    // per level.
    if (NestsTooDeep(text)) {
        if (fault) *fault = fmt::format("JSON nests deeper than {} levels", kMaxDepth);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // Only the id and position are used, because the exception's own message quotes part of
        // the input.
        if (fault) *fault = fmt::format("not valid JSON (error {} at byte {})", e.id, e.byte);
    } catch (const nlohmann::json::exception& e) {
        // Reached for instance by a number too large for a double, which the library reports as
        // out of range and not as a parse error.
        if (fault) *fault = fmt::format("not valid JSON (error {})", e.id);
    } catch (const std::exception&) {
        if (fault) *fault = "not valid JSON";
    }
    return std::nullopt;
}

}  // namespace

std::optional<nlohmann::json> Parse(std::string_view text) {
    std::string fault;
    auto parsed = ParseText(text, &fault);
    if (!parsed) detail::Warn(fault);
    return parsed;
}

std::optional<nlohmann::json> TryParse(std::string_view text) {
    return ParseText(text, nullptr);
}

std::map<std::string, std::string> ToDictionary(std::string_view text) {
    std::map<std::string, std::string> members;
    const auto parsed = Parse(text);
    if (!parsed) return members;
    if (!parsed->is_object()) {
        detail::Warn("ToDictionary: the JSON text is not an object");
        return members;
    }
    for (const auto& [key, value] : parsed->items()) {
        // Copied, not dumped, as Dump would add quotes: {"a":"x","b":{"c":1}} gives x for a and
        // {"c":1} for b.
        if (value.is_string())
            members[key] = value.get<std::string>();
        else if (value.is_null())
            members[key] = "";
        else
            members[key] = Dump(value);
    }
    return members;
}

std::string Dump(const nlohmann::json& value) {
    try {
        // An indent of -1 keeps the text on one line, and false leaves non-ASCII characters as
        // UTF-8. The library's default error handler would throw on invalid UTF-8.
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        detail::Warn(e.what());
        return {};
    }
}

namespace detail {

void Warn(std::string_view message) {
    Debug::LogWarning(fmt::format("Json: {}", message));
}

bool ReadBool(const nlohmann::json& j, bool& out) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number_integer()) {
        // An unsigned value above the long long range wraps here, but a nonzero one never wraps to
        // 0, so the result holds.
        out = j.get<long long>() != 0;
        return true;
    }
    if (j.is_string()) {
        const std::string_view text = Trim(j.get_ref<const std::string&>());
        auto equals = [&](std::string_view word) {
            if (text.size() != word.size()) return false;
            // Only the JSON text is lowered, so the words passed to equals must be in lower case.
            for (std::size_t i = 0; i < text.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
            return true;
        };
        if (equals("true")) {
            out = true;
            return true;
        }
        if (equals("false")) {
            out = false;
            return true;
        }
    }
    return false;
}

bool ReadSigned(const nlohmann::json& j, long long& out) {
    // Asked first because is_number_integer is also true for unsigned values, and the parser
    // stores integers without a minus sign as unsigned.
    if (j.is_number_unsigned()) {
        const auto value = j.get<unsigned long long>();
        if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return false;
        out = static_cast<long long>(value);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    // The bounds are -2^63 and 2^63. The upper one is exclusive because 2^63 - 1 has no exact
    // double and would round up to 2^63.
    return ReadWholeNumber(j, out, -9223372036854775808.0, 9223372036854775808.0);
}

bool ReadUnsigned(const nlohmann::json& j, unsigned long long& out) {
    if (j.is_number_unsigned()) {
        out = j.get<unsigned long long>();
        return true;
    }
    if (j.is_number_integer()) {
        const long long value = j.get<long long>();
        // A negative number is refused, not wrapped: -1 would otherwise become
        // 18446744073709551615.
        if (value < 0) return false;
        out = static_cast<unsigned long long>(value);
        return true;
    }
    return ReadWholeNumber(j, out, 0.0, 18446744073709551616.0);
}

bool ReadDouble(const nlohmann::json& j, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return true;
    }
    if (j.is_string()) return ParseDoubleText(j.get_ref<const std::string&>(), out);
    return false;
}

bool ReadString(const nlohmann::json& j, std::string& out) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    if (j.is_number()) {
        // The number is printed from its parsed value, so 12 gives "12" but 1.50 gives "1.5".
        out = Dump(j);
        return true;
    }
    return false;
}

}  // namespace detail
}  // namespace engine::json
