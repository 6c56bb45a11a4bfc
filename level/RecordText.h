#pragma once
// The small text rules shared by every reader of the level and board records: splitting that
// keeps empty items, one-character digit positions, and decimal numbers that read as 0 when
// they do not parse.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RecordText {
public:
    // Splits on the separator, keeping empty items ("a,,b" gives three items; "" gives one).
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // The character at position as a decimal digit; 0 when it is not a digit or lies past the end.
    static int Digit(std::string_view text, std::size_t position);
    static bool IsDigit(std::string_view text, std::size_t position);

    // The text without the blanks (spaces, tabs, line breaks) at either end.
    static std::string_view Trim(std::string_view text);

    // A decimal 32-bit integer with an optional sign and surrounding blanks; nothing otherwise.
    static std::optional<int> TryParseInt(std::string_view text);
    // The same, 0 when the text does not read.
    static int ParseInt(std::string_view text);

    // Joins the items with the separator (no trailing one).
    static std::string Join(const std::vector<std::string>& items, std::string_view separator);
    // The numbers in decimal, joined the same way.
    static std::string JoinNumbers(std::span<const int> numbers, std::string_view separator);

    // A coordinate of the 9 x 9 board.
    static bool IsCell(int value) { return value >= 0 && value <= 8; }
};
