#pragma once
// Reads the settings store's file as a second program would, for tests of what it holds, and holds
// its lock as another program writing to it would.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// The committed value of a key in the store file, as text; nullopt when absent or unreadable.
std::optional<std::string> CommittedSetting(const std::filesystem::path& store, const std::string& key);

// Another program in the middle of a write to the store: a child process that takes the store's
// write lock (readers still read it) and holds it until Release() or the end of the object.
class StoreWriteLock {
public:
    explicit StoreWriteLock(const std::filesystem::path& store);
    ~StoreWriteLock();
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    // The child holds the lock (false when it could not take it).
    bool held() const { return held_; }
    // Ends the child's write without a change and waits for it to go.
    void Release();

private:
    pid_t child_ = -1;
    int toChild_ = -1;
    bool held_ = false;
};

}  // namespace testing_support
