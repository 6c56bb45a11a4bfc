// Builds a localisation table for the game: reads the source table, fills every empty
// cell from the English column and writes the result.
//   fill_localisation IN OUT
#include <fstream>
#include <iostream>
#include <sstream>

#include "frame/LocalizationTable.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fill_localisation IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto rows = LocalizationTable::Parse(text.str(), &error);
    if (!rows) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    LocalizationTable::FillFromEnglish(*rows);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << LocalizationTable::Write(*rows);
    return out ? 0 : 1;
}
