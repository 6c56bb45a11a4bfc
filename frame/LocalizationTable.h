#pragma once
// One localisation table in the game's text form: a header row "key<TAB>kr<TAB>en<TAB>..."
// and then one row per key with a text per language column. "\n" in a cell stands for a
// line break, "\t" for a tab and "\\" for a backslash. Lines starting with "#" are comments.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LocalizationTable {
public:
    static constexpr std::array<const char*, 20> Columns = {"kr", "en", "jp", "fr", "it", "de", "es", "ru", "id", "pt",
                                                            "ar", "cn", "tw", "th", "fi", "nl", "tr", "vi", "uk", "pl"};
    struct Row {
        std::string key;
        std::array<std::string, Columns.size()> texts;
    };

    // Rows in file order; nullopt (with the reason in *error) when the header is not the
    // expected one. Rows with fewer cells than columns have the missing cells empty.
    static std::optional<std::vector<Row>> Parse(std::string_view text, std::string* error = nullptr);
    static std::string Write(const std::vector<Row>& rows);
    // Every empty cell takes the text of the en column.
    static void FillFromEnglish(std::vector<Row>& rows);
    static int ColumnIndex(std::string_view column);
};
