#pragma once
// Runs a program to its end, for tests of an executable: its exit code and everything it wrote.
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    // The exit status, or 128 + the signal that ended it.
    int exitCode = -1;
    // Standard output and standard error, interleaved as written.
    std::string output;
};

struct ProcessOptions {
    // Environment variables removed for the child.
    std::vector<std::string> unsetEnvironment;
    // Run as the unprivileged user "nobody" when the test runs as root, so that file
    // permissions hold for the child as they would for a player.
    bool unprivileged = false;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

}  // namespace testing_support
