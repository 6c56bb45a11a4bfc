/*
 * Answers questions about the running program by asking Engine, and copes with none running:
 * isPlaying is then false and Quit does nothing.
 */
#include "engine/Application.h"

#include "engine/DataFolder.h"
#include "engine/Engine.h"

namespace engine {
namespace {
int g_targetFrameRate = 60;
}

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps; }
bool Application::isPlaying() { return Engine::IsRunning(); }
// The first test keeps Engine::Get() from being called when no engine runs.
bool Application::isHeadless() { return !Engine::IsRunning() || Engine::Get().headless(); }
RuntimePlatform Application::platform() {
    return isHeadless() ? RuntimePlatform::LinuxHeadless : RuntimePlatform::LinuxPlayer;
}
std::string Application::persistentDataPath() {
    return DataFolder::Path().string();
}
void Application::Quit() {
    if (Engine::IsRunning()) Engine::Get().RequestQuit();
}

}  // namespace engine
