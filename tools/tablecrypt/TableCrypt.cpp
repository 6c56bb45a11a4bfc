// Enciphers and deciphers game table files with the game's own cipher and pass phrase:
//
//   tablecrypt encrypt Option.json Option.txt     (what the build does for the built-in tables)
//   tablecrypt decrypt Option.txt Option.json     (to look into a device's files)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "player/DataEncryption.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    const auto temporary = std::filesystem::path(path).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

int Usage() {
    std::cerr << "usage: tablecrypt encrypt|decrypt IN OUT\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Usage();
    const std::string_view mode = argv[1];
    if (mode != "encrypt" && mode != "decrypt") return Usage();
    engine::Debug::SetEchoLevel(engine::LogType::Warning);

    const auto input = ReadFile(argv[2]);
    if (!input) {
        std::cerr << "tablecrypt: cannot read " << argv[2] << "\n";
        return 1;
    }
    std::optional<std::string> output;
    if (mode == "encrypt") {
        output = DataEncryption::EncryptString(*input);
    } else {
        // Stored files are one line; a trailing line break from an editor is not part of the text.
        std::string_view text = *input;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        output = DataEncryption::DecryptString(text);
    }
    if (!output) {
        std::cerr << "tablecrypt: " << argv[2] << " does not decipher with the table pass phrase\n";
        return 1;
    }
    if (!WriteFile(argv[3], *output)) {
        std::cerr << "tablecrypt: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
