#pragma once
// The check every row of a game table passes before the game uses it, whether the table comes
// from a local file, the built-in copy or the server's answer: each member present is of the type
// the row's record declares (a number, or text that reads as one, for a number; text for text,
// and for an option's value a number too), the members a row is known by are there, and a level
// or board row is fit to play (the level model's own checks). Included only by the table store
// and its tests.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class TableRowCheck {
public:
    enum class Table { Coin, Option, Level, Board };

    // What is wrong with one row of the table; nullopt when the game may use it.
    static std::optional<std::string> RowFault(Table table, const nlohmann::json& row);
    // The first fault of a table's rows, as "row N: ..." (from 1); the rows must be a non-empty
    // array. nullopt when every row may be used.
    static std::optional<std::string> TableFault(Table table, const nlohmann::json& rows);
};
