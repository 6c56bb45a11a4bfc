/*
 * Answers application-wide questions by asking the Engine, the DataFolder or the environment, and
 * hands links to the desktop's opener. The only state kept here is the language override; the rest
 * is looked up on each call.
 */
#include "engine/io/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"

extern char** environ;

namespace engine {
namespace {
// Empty until SetSystemLanguage; while set it wins over the environment.
std::optional<SystemLanguage> g_language;
}  // namespace

int Application::targetFrameRate() {
    return Engine::targetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Engine::SetTargetFrameRate(fps);
}
bool Application::isPlaying() {
    return Engine::IsRunning();
}
bool Application::isHeadless() {
    // Without a running engine this counts as headless, and the order of the tests means
    // Engine::Get is reached only while one runs.
    return !Engine::IsRunning() || Engine::Get().headless();
}
RuntimePlatform Application::platform() {
    return isHeadless() ? RuntimePlatform::LinuxHeadless : RuntimePlatform::LinuxPlayer;
}
std::string Application::persistentDataPath() {
    return DataFolder::Path().string();
}
void Application::RequestAdvertisingIdentifierAsync(
    const std::function<void(const std::string&, bool, const std::string&)>& answer) {
    if (answer) answer({}, false, {});
}

SystemLanguage Application::systemLanguage() {
    if (g_language) return *g_language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: with LC_ALL empty and LANG "de_DE.UTF-8", LANG
        // decides.
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // The "C." prefix covers names such as "C.UTF-8".
        if (locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") return SystemLanguage::English;
        return LanguageFromLocale(locale);
    }
    return SystemLanguage::English;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    g_language = language;
}
void Application::ResetSystemLanguage() {
    g_language.reset();
}

void Application::Quit() {
    if (Engine::IsRunning()) Engine::Get().RequestQuit();
}

}  // namespace engine

namespace engine {

bool Application::OpenURL(const std::string& url) {
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative where char
    // is signed. Spaces and control characters fail.
    const bool printable =
        std::all_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20 && c != 0x7f; });
    // The prefix alone is 8 characters, so a link needs at least one more. The match is
    // case-sensitive.
    if (url.rfind("https://", 0) != 0 || url.size() <= 8 || !printable) {
        Debug::LogWarning("OpenURL refused : " + url);
        return false;
    }
    Debug::Log("OpenURL : " + url);
    if (isHeadless()) return true;
    // No shell: the link is one argument of the opener, so it cannot run anything.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // Passes on this process's environment, which the opener needs to find the desktop session.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("OpenURL: no browser opener");
        return false;
    }
    // The opener hands the link over and ends at once; reaping it keeps no zombie behind.
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status is not read: true means the opener was started, not that a page was shown.
    return true;
}

}  // namespace engine
