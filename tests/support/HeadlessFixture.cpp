/*
 * Brings a headless engine up for a test and takes it down again. SetUp makes the temporary folder
 * and the log capture before the engine starts, and TearDown shuts the engine down before dropping
 * either. Restart replaces only the engine, so folder, log capture and input script carry over.
 */
#include "tests/support/HeadlessFixture.h"

#include <random>

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("match3-test-" + std::to_string(rd()));
        std::error_code ec;
        // create_directory returns false for a folder that already exists, so the loop draws
        // another number and two tests do not share a folder.
        if (std::filesystem::create_directory(path_, ec)) break;
    }
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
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
        // Marks the path as the fixture's choice, so the next SetUp replaces it although it is no
        // longer empty.
        ownDataDir_ = true;
    }
    log = std::make_unique<engine::LogCapture>();
    StartEngine();
}

void HeadlessFixture::StartEngine() {
    engine_ = &engine::Engine::Init(config);
    // The handler looks at inputScript_ on each call, so OnInput can set or replace the script
    // while the engine runs.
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

void HeadlessFixture::PressCentreOf(engine::GameObject* object) {
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    // A null object or one without a RectTransform fails the test, but the assertion returns from
    // this method only; the caller runs on.
    ASSERT_NE(rt, nullptr);
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite: (10, 20) and (50, 60) give the centre (30, 40).
    const engine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::ScriptedInput::PointerMove(at);
    engine::ScriptedInput::Wait(1);
    engine::ScriptedInput::Click(at);
    RunUntil([] { return engine::ScriptedInput::idle(); }, 100);
    Step(1);
}

}  // namespace testing_support
