/*
 * Writes and reads whole files in binary mode, so the bytes pass through unchanged.
 */
#include "tests/support/Files.h"

#include <fstream>
#include <sstream>

namespace testing_support {

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // A stream that failed to open inserts nothing, which leaves the result empty.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testing_support
