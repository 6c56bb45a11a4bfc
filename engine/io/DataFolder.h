#pragma once
// The game's persistent data folder: saved games, downloaded tables, the settings store.
//
// The folder is the running engine's config().dataDir when set, else
// $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>; it is created on first use.
// Names are relative paths inside it ("save.dat", "cache/levels.json"); subfolders are
// created as needed. Absolute names, ".." and anything that resolves outside the folder
// through a symbolic link are refused with a warning and a neutral result.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // What a read found.
    enum class ReadStatus {
        Read,
        Missing,     // no such file (nothing logged)
        Refused,     // a name or link the folder refuses, or not a plain file (warned)
        TooLarge,    // larger than the limit given (nothing logged: the caller knows what it is)
        Unreadable,  // permissions or an input/output error (warned)
    };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string bytes;  // only when Read
    };

    // Empty (with an error logged) when no folder can be found or made.
    static std::filesystem::path Path();

    // nullopt when the file does not exist (silently) or cannot be read (with a warning).
    static std::optional<std::string> ReadAll(std::string_view name);
    // The whole file when it holds at most maxBytes.
    static ReadResult Read(std::string_view name, std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());
    // Replaces the file as a whole: the bytes go to "<name>.tmp-<random>" beside it, are
    // flushed to disk, and the temporary is renamed over the old file, so a crash at any
    // point leaves the old file or the new one, never a mix.
    static bool WriteAll(std::string_view name, std::string_view bytes);
    // False when there was nothing to delete.
    static bool Delete(std::string_view name);
    static bool Exists(std::string_view name);
    // Where the name lives, or nullopt when it is refused.
    static std::optional<std::filesystem::path> FullPath(std::string_view name);
    // The same checks for a name inside another folder (a store opened on a folder of its own).
    static std::optional<std::filesystem::path> FullPathIn(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace engine
