#pragma once
// Plain file access for tests that check what a subsystem left on disk.
#include <filesystem>
#include <string>

namespace testing_support {

// Writes the bytes, creating folders as needed.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);
// The bytes of the file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);

}  // namespace testing_support
