#pragma once
// Typed settings kept between runs (volume, progress flags, the last login date...), stored
// in "prefs.sqlite" in the data folder.
//
// Values live in memory; changes reach the store in one transaction at Save(), at the end
// of every frame that changed something, when the application is paused or quits, and at
// Close(). A crash at any moment leaves the store as of the last commit.
//
// While another program holds the store's lock, a save does not wait for it: the changes
// stay pending (said once, as a warning) and go with the first save after the lock frees.
// Only the last saves of a run (quit, the engine's shutdown, Close) wait for it, a bounded
// time once; when it never frees, nothing is written (said as an error).
//
// Reading a key that is absent, or that was stored with another type (GetInt of a float),
// gives the default passed in. Before Open() (or when the store cannot be opened or
// written) values are kept in memory only.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Opens the store in `dataDir` (empty: DataFolder::Path()) and loads it; changes made
    // before are kept on top. Works without an engine (then only Save() and Close() commit);
    // with one running, it also commits at the end of frames. Trouble is logged once as an
    // error, and the answer is false when this run keeps its settings in memory only (every
    // case but the first):
    // - a store SQLite reports as not a database, or corrupt, or whose settings table is of
    //   another shape, is moved aside to "prefs.sqlite.broken-<UTC date>-<time>" (never over
    //   an earlier one) and an empty one is made;
    // - a store another program holds so that it cannot even be read is waited for a few
    //   seconds, then left alone (one it only writes to is opened: saves wait, see above);
    // - a store that cannot be written (permissions, a full disk, an input/output error)
    //   is read when it can be and left alone;
    // - a name the data folder refuses (a link out of it), or a link or a non-file in the
    //   place of the store or its journals, is left alone.
    // Only the first case ever moves the file; none deletes it.
    static bool Open(const std::filesystem::path& dataDir = {});
    // Commits and closes; the values are forgotten until the next Open().
    static void Close();
    static bool IsOpen();

    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits pending changes now, without waiting for a lock another program holds. True when
    // the store holds every change (false when it is not open, is in use or the commit failed;
    // the changes stay pending and are retried).
    static bool Save();
};

}  // namespace engine
