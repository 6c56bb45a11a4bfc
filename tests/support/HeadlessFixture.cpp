#include "tests/support/HeadlessFixture.h"

#include <random>

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneRegistry.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("match3-test-" + std::to_string(rd()));
        std::error_code ec;
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

namespace {
// One temporary folder per test, kept as long as the test runs.
std::unique_ptr<TempDir>& CurrentDir() {
    static std::unique_ptr<TempDir> dir;
    return dir;
}
}  // namespace

void HeadlessFixture::SetUp() {
    engine::Debug::SetEchoLevel(engine::LogType::Warning);
    CurrentDir() = std::make_unique<TempDir>();
    dataDir_ = CurrentDir()->path();
    config.headless = true;
    // A test that tears down and sets up again gets a fresh folder each time, unless it chose its own.
    if (config.dataDir.empty() || ownDataDir_) {
        config.dataDir = dataDir_;
        ownDataDir_ = true;
    }
    log = std::make_unique<engine::LogCapture>();
    StartEngine();
}

void HeadlessFixture::StartEngine() {
    engine_ = &engine::Engine::Init(config);
    engine_->AddPhaseHandler(engine::FramePhase::Input, [this] {
        if (inputScript_) inputScript_();
    });
}

void HeadlessFixture::Restart() {
    engine::Engine::Shutdown();
    StartEngine();
}

void HeadlessFixture::TearDown() {
    engine::Engine::Shutdown();
    engine_ = nullptr;
    log.reset();
    CurrentDir().reset();
}

void HeadlessFixture::LoadEmptyScene(const std::string& name) {
    engine::SceneRegistry::Register(name, [](engine::Scene&) {});
    engine::SceneRegistry::LoadScene(name);
}

int HeadlessFixture::PlaysOf(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::SoundManager::Recorder())
        if (r.clipName == clip && r.kind == engine::RecordingAudioBackend::Kind::Play) ++n;
    return n;
}

void HeadlessFixture::OnInput(std::function<void()> script) {
    inputScript_ = std::move(script);
}

}  // namespace testing_support
