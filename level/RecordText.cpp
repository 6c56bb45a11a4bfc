/*
 * Splits, reads and joins the compact record text without throwing on malformed numbers. Split and
 * Trim return views into the caller's text, which therefore has to outlive them; the joins build
 * new strings.
 */
#include "level/RecordText.h"

#include <cstdint>

std::vector<std::string_view> RecordText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The tail is added even when empty, so "a," gives two items and positions in a record
            // stay fixed.
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool RecordText::IsDigit(std::string_view text, std::size_t position) {
    return position < text.size() && text[position] >= '0' && text[position] <= '9';
}

int RecordText::Digit(std::string_view text, std::size_t position) {
    return IsDigit(text, position) ? text[position] - '0' : 0;
}

std::string_view RecordText::Trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> RecordText::TryParseInt(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // The sign is read after trimming and must touch the digits: "+ 5" fails on the blank.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps a long run of digits from overflowing the 64-bit value. The limit is
        // one above the largest int because "-2147483648" must pass; without the minus the same
        // digits are refused by the range test below.
        if (value > std::int64_t(2147483648LL)) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
    return static_cast<int>(value);
}

int RecordText::ParseInt(std::string_view text) {
    return TryParseInt(text).value_or(0);
}

std::string RecordText::Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

std::string RecordText::JoinNumbers(std::span<const int> numbers, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(numbers[i]);
    }
    return out;
}
