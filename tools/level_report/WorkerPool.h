#pragma once
// Runs a program many times over, each run in a child process of its own with its own arguments,
// at most a given number at a time, and collects what each wrote to its standard output. The
// level report plays every level and seed so, one engine per process, on every core.
#include <filesystem>
#include <string>
#include <vector>

class WorkerPool {
public:
    struct Outcome {
        // The child ran and exited with status 0.
        bool ok = false;
        std::string output;
    };

    // One outcome per argument list, in the order of the lists.
    static std::vector<Outcome> Run(const std::filesystem::path& program,
                                    const std::vector<std::vector<std::string>>& argumentLists, int workers);
};
