/*
 * Maps relative names to files in the game's data folder and reads, replaces, deletes or looks for
 * them there. Operations by name first go through FullPath, which picks and creates the folder and
 * then checks the name and the links along it. Reads work on one open descriptor from the type
 * check to the last byte. Writes go to a temporary beside the target, which is flushed and then
 * renamed into place. The folder is chosen anew on each call, so no path is cached here.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// A temporary older than this belongs to a writer that died; newer ones may still be in use.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

std::string HomeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    // An empty result tells ChooseFolder that there is no home, which Path then reports as an
    // error.
    return {};
}

// Picks the folder without touching the disk. A configured dataDir is used exactly as given, with
// no application name added; the other two choices end in the name, which falls back to the
// default when no engine runs or its config leaves it empty.
fs::path ChooseFolder() {
    std::string appName = "match3";
    if (Engine::IsRunning()) {
        const EngineConfig& config = Engine::Get().config();
        if (!config.dataDir.empty()) return config.dataDir;
        if (!config.appName.empty()) appName = config.appName;
    }
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / appName;
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    return fs::path(home) / ".local" / "share" / appName;
}

// Compares whole path parts rather than characters, so "/data/game2" is not within "/data/game"
// although the text starts the same. Both paths should be canonical, since links and ".." are not
// resolved here.
bool Within(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

std::string Errno() {
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was accepted. EINTR
        // means a signal came before anything was written, and the same bytes are tried again.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Drawn fresh each time: a generator state would be shared with a forked child.
std::string RandomSuffix() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

void SyncFolder(const fs::path& folder) {
    // A folder has to be opened for its entries to be flushed. Failure is ignored, because by then
    // the new file is already in place.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Temporaries of this name left behind by a writer that was killed.
void RemoveStaleTemporaries(const fs::path& file) {
    // Must match the name WriteAll gives its temporaries: for "save.dat" it is "save.dat.tmp-",
    // followed by the random part.
    const std::string prefix = file.filename().string() + ".tmp-";
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    // If the folder cannot be listed, the loop simply sees no entries.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::error_code timeError;
        const auto written = entry.last_write_time(timeError);
        // A file whose age cannot be read is kept. A failed removal is ignored too; a later write
        // of the same name will try again.
        if (!timeError && now - written > kStaleTemporaryAge) fs::remove(entry.path(), timeError);
    }
}

}  // namespace

fs::path DataFolder::Path() {
    const fs::path folder = ChooseFolder();
    if (folder.empty()) {
        Debug::LogError("DataFolder: no data folder (no HOME and no XDG_DATA_HOME)");
        return {};
    }
    std::error_code error;
    // An existing folder is not an error here. The check after it catches a path that is there but
    // is something else.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        Debug::LogError(fmt::format("DataFolder: cannot create {} ({})", folder.string(), error.message()));
        return {};
    }
    return folder;
}

std::optional<fs::path> DataFolder::FullPath(std::string_view name) {
    const fs::path folder = Path();
    if (folder.empty()) return std::nullopt;
    return FullPathIn(folder, name);
}

std::optional<fs::path> DataFolder::FullPathIn(const fs::path& folder, std::string_view name) {
    // Logs the reason and yields the nullopt that FullPathIn returns, so a refusal is a single
    // statement at each check.
    auto refuse = [&](std::string_view why) {
        Debug::LogWarning(fmt::format("DataFolder: refused \"{}\" ({})", name, why));
        return std::nullopt;
    };
    if (name.empty()) return refuse("empty name");
    // The system calls take C strings and would stop at the NUL, opening a shorter name than the
    // one checked.
    if (name.find('\0') != std::string_view::npos) return refuse("NUL in name");
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_directory()) return refuse("absolute path");
    // Has to look at the name as given: lexically_normal would fold "a/../b" into "b" and hide the
    // "..".
    for (const auto& part : relative)
        if (part == "..") return refuse("\"..\" in name");
    const fs::path normal = relative.lexically_normal();
    // "saves/" ends in a separator and so has no file name; "./" normalises to "." or to a path
    // without one.
    if (normal.empty() || normal == "." || !normal.has_filename()) return refuse("not a file name");

    std::error_code error;
    // Resolves links in the folder's own path, so link targets below are compared with its real
    // place. The folder must already exist, or the name is refused.
    const fs::path root = fs::canonical(folder, error);
    if (error) return refuse(error.message());

    // Every link on the way must stay inside; a part that does not exist yet will be made
    // as a plain folder or file, so the walk ends there.
    fs::path at = root;
    for (const auto& part : normal) {
        at /= part;
        const fs::file_status status = fs::symlink_status(at, error);
        if (error || !fs::exists(status)) break;
        if (fs::is_symlink(status)) {
            const fs::path target = fs::canonical(at, error);
            if (error) return refuse("a link that leads nowhere");
            if (!Within(target, root)) return refuse("a link out of the data folder");
        }
    }
    // Links inside the name are checked but left in the result. When the last part is a link,
    // Delete and WriteAll therefore act on the link itself, as neither remove nor rename follows
    // it.
    return root / normal;
}

std::optional<std::string> DataFolder::ReadAll(std::string_view name) {
    ReadResult read = Read(name);
    if (read.status != ReadStatus::Read) return std::nullopt;
    return std::move(read.bytes);
}

// The result starts as Missing, so only the other outcomes set a status.
DataFolder::ReadResult DataFolder::Read(std::string_view name, std::uintmax_t maxBytes) {
    ReadResult result;
    const auto file = FullPath(name);
    if (!file) {
        result.status = ReadStatus::Refused;
        return result;
    }
    auto unreadable = [&](const std::string& why) {
        Debug::LogWarning(fmt::format("DataFolder: cannot read {} ({})", file->string(), why));
        result.status = ReadStatus::Unreadable;
        return result;
    };
    // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer, so the check for
    // a regular file gets its turn. It makes no difference to reading regular files.
    const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return result;
        return unreadable(Errno());
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        // Taken before close, which may change errno.
        const std::string why = Errno();
        ::close(fd);
        return unreadable(why);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        Debug::LogWarning(fmt::format("DataFolder: {} is not a file", file->string()));
        result.status = ReadStatus::Refused;
        return result;
    }
    // Turns away an oversized file before any of it is read.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // Read to the end rather than to the size seen: the file may grow meanwhile, up to the limit.
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const std::string why = Errno();
            ::close(fd);
            return unreadable(why);
        }
        if (n == 0) break;
        // With a limit of 100,000, a first block of 65,536 is kept and a second of 40,000 would
        // make 105,536, so the read ends as TooLarge without returning any bytes.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            result.status = ReadStatus::TooLarge;
            return result;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool DataFolder::WriteAll(std::string_view name, std::string_view bytes) {
    const auto file = FullPath(name);
    if (!file) return false;
    auto fail = [&](std::string_view what) {
        Debug::LogWarning(fmt::format("DataFolder: cannot write {} ({})", file->string(), what));
        return false;
    };
    std::error_code error;
    // Makes the subfolders in the name; FullPath has already created the data folder itself.
    fs::create_directories(file->parent_path(), error);
    if (error) return fail(error.message());

    fs::path temporary = *file;
    temporary += ".tmp-" + RandomSuffix();
    // O_EXCL makes the open fail if the name is taken, so two writers never share a temporary. It
    // lies in the target's folder because rename cannot cross file systems.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(Errno());
    // The flush has to come before the rename; otherwise the final name could point at contents
    // that a power cut loses.
    const bool written = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : Errno();
    // Closed whether or not the write worked. A failing close counts as a failed write, since some
    // file systems report errors only then.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return fail(written ? Errno() : writeError);
    }
    if (::rename(temporary.c_str(), file->c_str()) != 0) {
        const std::string renameError = Errno();
        ::unlink(temporary.c_str());
        return fail(renameError);
    }
    // The rename itself must reach the disk, or a power cut could bring back the old name.
    SyncFolder(file->parent_path());
    // This call's own temporary has been renamed by now, so only those of other writers can match.
    RemoveStaleTemporaries(*file);
    return true;
}

bool DataFolder::Delete(std::string_view name) {
    const auto file = FullPath(name);
    if (!file) return false;
    std::error_code error;
    // remove reports a missing file as false without an error, so that case returns false
    // silently. It also deletes an empty folder of that name.
    const bool removed = fs::remove(*file, error);
    if (error) {
        Debug::LogWarning(fmt::format("DataFolder: cannot delete {} ({})", file->string(), error.message()));
        return false;
    }
    return removed;
}

bool DataFolder::Exists(std::string_view name) {
    const auto file = FullPath(name);
    std::error_code error;
    // Follows links and accepts folders as well as files; an error while looking counts as not
    // there.
    return file && fs::exists(*file, error);
}

}  // namespace engine
