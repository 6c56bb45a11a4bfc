/*
 * Converts localisation tables between tab-separated text and rows. Parse goes line by line,
 * checks the first line that is neither blank nor a comment against the fixed column order, and
 * turns each later one into a row; Write does the reverse. Lines and cells are split before
 * escapes are resolved, so an escaped tab or line break stays inside its cell.
 */
#include "frame/LocalizationTable.h"

namespace {

// An unknown escape loses its backslash and keeps its character, so "\q" gives "q"; a single
// backslash at the very end is kept.
std::string Unescape(std::string_view cell) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char next = cell[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += cell[i];
        }
    }
    return out;
}

// Carriage returns are dropped, so a text with Windows line ends comes back from a round trip with
// plain line breaks.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// Gives at least one cell, even for an empty line, so cells[0] can be read. Two tabs in a row give
// an empty cell between them.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

}  // namespace

int LocalizationTable::ColumnIndex(std::string_view column) {
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (column == Columns[i]) return static_cast<int>(i);
    return -1;
}

std::optional<std::vector<LocalizationTable::Row>> LocalizationTable::Parse(std::string_view text, std::string* error) {
    std::vector<Row> rows;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // For a last line without a line break this lands one past the end of the text, which ends
        // the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto cells = SplitTabs(line);
        if (!headerSeen) {
            // The size test comes first, so the reads below stay within the 21 cells.
            bool ok = cells.size() == Columns.size() + 1 && cells[0] == "key";
            for (std::size_t i = 0; ok && i < Columns.size(); ++i) ok = cells[i + 1] == Columns[i];
            if (!ok) {
                if (error) *error = "the header row is not key followed by the 20 language columns";
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        Row row;
        // The key is taken as it stands, and Write puts it out the same way; only the texts are
        // escaped.
        row.key = std::string(cells[0]);
        // Cells beyond the last column are ignored.
        for (std::size_t i = 0; i < Columns.size() && i + 1 < cells.size(); ++i) row.texts[i] = Unescape(cells[i + 1]);
        rows.push_back(std::move(row));
    }
    if (!headerSeen) {
        if (error) *error = "the table has no header row";
        return std::nullopt;
    }
    return rows;
}

std::string LocalizationTable::Write(const std::vector<Row>& rows) {
    std::string out = "key";
    for (const char* column : Columns) {
        out += '\t';
        out += column;
    }
    out += '\n';
    for (const Row& row : rows) {
        out += row.key;
        for (const std::string& t : row.texts) {
            out += '\t';
            out += Escape(t);
        }
        out += '\n';
    }
    return out;
}

void LocalizationTable::FillFromEnglish(std::vector<Row>& rows) {
    // Where the English cell is empty too, the gaps stay empty.
    const std::size_t en = static_cast<std::size_t>(ColumnIndex("en"));
    for (Row& row : rows)
        for (std::string& t : row.texts)
            if (t.empty()) t = row.texts[en];
}
