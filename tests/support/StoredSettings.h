#pragma once
// Reads the settings store's file as a second program would, for tests of what it holds.
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// The committed value of a key in the store file, as text; nullopt when absent or unreadable.
std::optional<std::string> CommittedSetting(const std::filesystem::path& store, const std::string& key);

}  // namespace testing_support
