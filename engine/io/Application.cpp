#include "engine/io/Application.h"

#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"

namespace engine {
namespace {
std::optional<SystemLanguage> g_language;
}  // namespace

int Application::targetFrameRate() { return Engine::targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Engine::SetTargetFrameRate(fps); }
bool Application::isPlaying() { return Engine::IsRunning(); }
bool Application::isHeadless() { return !Engine::IsRunning() || Engine::Get().headless(); }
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
        if (!value || !*value) continue;
        const std::string_view locale(value);
        if (locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.") return SystemLanguage::English;
        return LanguageFromLocale(locale);
    }
    return SystemLanguage::English;
}

void Application::SetSystemLanguage(SystemLanguage language) { g_language = language; }
void Application::ResetSystemLanguage() { g_language.reset(); }

void Application::Quit() {
    if (Engine::IsRunning()) Engine::Get().RequestQuit();
}

}  // namespace engine
