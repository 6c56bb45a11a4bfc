#pragma once
// Built-in resources shipped with the game, read by a path without extension, e.g.
// "Table/LevelData" or "GoogleSheet/Language/CommonLocalized". The exact name is tried
// first, then the name with ".txt", ".json", ".csv" and ".bytes".
//
// The root is, in order: the one given to SetRoot(); the running engine's
// config().resourcesDir; the folder the build copies resources/ to (when it exists);
// <folder of the executable>/resources.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Resources {
public:
    // The text of the resource, a leading UTF-8 byte order mark removed. nullopt when there
    // is none. Absolute paths and paths with ".." are refused with a warning.
    static std::optional<std::string> LoadText(std::string_view path);
    // The bytes as stored.
    static std::optional<std::string> LoadBytes(std::string_view path);
    static bool Exists(std::string_view path);
    // The file LoadText would read.
    static std::optional<std::filesystem::path> Find(std::string_view path);

    static std::filesystem::path Root();
    // An empty path goes back to the default root.
    static void SetRoot(std::filesystem::path root);

    // Resources are read straight from disk and nothing keeps them cached, so there is
    // nothing to free yet; the operation exists so callers can wait on it as they would for
    // a real unload. It completes on the next frame (at once when no engine is running).
    static AsyncOperationPtr UnloadUnusedAssets();
};

}  // namespace engine
