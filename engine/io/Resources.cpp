/*
 * Finds resource files under one root folder and reads them whole from disk. A request passes
 * through Relative, which checks the path, then Find, which joins it to Root() and tries the
 * extensions, then LoadBytes, and LoadText on top of that. The root set by SetRoot is the one
 * piece of shared state and sits behind a mutex. Nothing is cached, so a changed file or root
 * shows on the next call.
 */
#include "engine/io/Resources.h"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Tried in this order by Find, so with both "A.txt" and "A.json" on disk, "A" gives "A.txt".
constexpr const char* kExtensions[] = {"", ".txt", ".json", ".csv", ".bytes"};

struct State {
    // Guards root, which Root() reads and SetRoot() writes.
    std::mutex mutex;
    fs::path root;
};

State& Shared() {
    static State state;
    return state;
}

fs::path ExecutableFolder() {
    std::error_code error;
    // On Linux this link points at the running binary. If it cannot be read, the current folder
    // stands in for the binary's.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : exe.parent_path();
}

// A relative path inside the root, or nullopt (with a warning) for anything that could
// leave it.
std::optional<fs::path> Relative(std::string_view path) {
    auto refuse = [&](const char* why) {
        Debug::LogWarning(fmt::format("Resources: refused \"{}\" ({})", path, why));
        return std::nullopt;
    };
    if (path.empty()) return refuse("empty path");
    // The system's file calls end a name at the first NUL, so the file opened would differ from
    // the path checked here.
    if (path.find('\0') != std::string_view::npos) return refuse("NUL in path");
    const fs::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return refuse("absolute path");
    // Compares whole components, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : relative)
        if (part == "..") return refuse("\"..\" in path");
    return relative;
}

bool ReadFile(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    // An empty file sets the fail bit on bytes, not on in, so it still counts as read and gives an
    // empty string.
    bytes << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(bytes).str();
    return true;
}

}  // namespace

fs::path Resources::Root() {
    {
        State& state = Shared();
        std::lock_guard lock(state.mutex);
        if (!state.root.empty()) return state.root;
    }
    // Reached after the lock is released, so the engine is never called with the mutex held.
    if (Engine::IsRunning() && !Engine::Get().config().resourcesDir.empty()) return Engine::Get().config().resourcesDir;
#ifdef MATCH3_RESOURCES_DIR
    std::error_code error;
    const fs::path built(MATCH3_RESOURCES_DIR);
    if (fs::is_directory(built, error)) return built;
#endif
    return ExecutableFolder() / "resources";
}

void Resources::SetRoot(fs::path root) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
}

std::optional<fs::path> Resources::Find(std::string_view path) {
    const auto relative = Relative(path);
    if (!relative) return std::nullopt;
    // Root() is asked once, so all candidates of one search share a root even if SetRoot runs
    // meanwhile.
    const fs::path base = Root() / *relative;
    for (const char* extension : kExtensions) {
        fs::path candidate = base;
        // Appends instead of replacing an extension: "Level.v2" becomes "Level.v2.txt".
        candidate += extension;
        std::error_code error;
        // The error_code form reports a missing file as false instead of throwing; a folder with
        // the same name is passed over too.
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) {
    return Find(path).has_value();
}

std::optional<std::string> Resources::LoadBytes(std::string_view path) {
    const auto file = Find(path);
    if (!file) return std::nullopt;
    std::string bytes;
    if (!ReadFile(*file, bytes)) {
        Debug::LogWarning(fmt::format("Resources: cannot read {}", file->string()));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto text = LoadBytes(path);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    if (!Engine::IsRunning()) {
        operation->Complete();
        return operation;
    }
    // A Time handler added now first runs at the start of the next frame, whatever phase
    // this frame is in.
    Engine& engine = Engine::Get();
    // The handler needs its own token to remove itself, but the token is known only once
    // AddPhaseHandler returns, so both share this slot.
    auto token = std::make_shared<EventToken>(0);
    *token = engine.AddPhaseHandler(FramePhase::Time, [operation, token] {
        // Removing the handler here makes it run once; otherwise it would complete the operation
        // again in later frames.
        Engine::Get().RemovePhaseHandler(FramePhase::Time, *token);
        operation->Complete();
    });
    return operation;
}

}  // namespace engine
