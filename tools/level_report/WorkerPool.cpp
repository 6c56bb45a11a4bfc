/*
 * A single loop on the calling thread keeps a limited set of child processes going and reads all
 * their output pipes through poll. Reading while they run matters: a pipe holds a limited amount,
 * and a child with more to write would block until someone drained it. Each running entry carries
 * its job's index, so output and exit status reach the right outcome in whatever order the
 * children finish.
 */
#include "tools/level_report/WorkerPool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace {
struct Running {
    std::size_t job = 0;
    pid_t pid = -1;
    int output = -1;
};

// Starts the child with its standard output on a pipe; gives its id and the pipe's reading end,
// or -1 when it could not be started.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, int& output) {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of children started later; the duplicate made on
    // standard output does not inherit the flag and survives the exec.
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<std::string> owned{program.string()};
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer to the strings in owned, so owned must be complete before this loop and
    // outlive the spawn call.
    for (std::string& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, owned.front().c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's writing end is closed next, as the end of the output is reported only when no
    // writing end is open.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0) {
        ::close(fds[0]);
        return -1;
    }
    output = fds[0];
    return pid;
}

}  // namespace

std::vector<WorkerPool::Outcome> WorkerPool::Run(const std::filesystem::path& program,
                                                 const std::vector<std::vector<std::string>>& argumentLists,
                                                 int workers) {
    std::vector<Outcome> outcomes(argumentLists.size());
    std::vector<Running> running;
    std::size_t next = 0;
    workers = std::max(1, workers);
    while (next < argumentLists.size() || !running.empty()) {
        while (next < argumentLists.size() && static_cast<int>(running.size()) < workers) {
            Running child;
            child.job = next++;
            child.pid = Spawn(program, argumentLists[child.job], child.output);
            // A job that could not be started keeps its default outcome, not ok and with no
            // output, and its slot goes to the next job.
            if (child.pid > 0) running.push_back(child);
        }
        // Nothing running here means the start loop has used up the jobs, so continue ends the
        // outer loop.
        if (running.empty()) continue;
        std::vector<pollfd> fds;
        for (const Running& child : running) fds.push_back({child.output, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        // Entry i of fds belongs to entry i of running; going backwards, an erase shifts only
        // entries already handled.
        for (std::size_t i = fds.size(); i-- > 0;) {
            // A hang-up is reported though only POLLIN was asked for, so a child that closes its
            // output without writing also gets through.
            if (fds[i].revents == 0) continue;
            Running& child = running[i];
            Outcome& outcome = outcomes[child.job];
            char buffer[4096];
            const ssize_t n = ::read(child.output, buffer, sizeof buffer);
            if (n > 0) {
                outcome.output.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // The end of the output: the child has ended or is about to.
            ::close(child.output);
            int status = 0;
            while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return outcomes;
}
