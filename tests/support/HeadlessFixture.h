#pragma once
// The fixture of every scenario test: a headless engine with a temporary data folder, a
// fixed seed and frame stepping, and a capture of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
class GameObject;
}

namespace testing_support {

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adjust before SetUp (e.g. in the derived constructor).
    engine::EngineConfig config;

    engine::Engine& engine() { return *engine_; }
    void Step(int frames = 1) { engine_->RunFrames(frames); }
    // Steps as many frames as make the seconds at the configured frame rate.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * config.targetFrameRate + 0.5f)); }
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 600) { return engine_->RunUntil(pred, maxFrames); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Called at the start of every frame's input phase, for scripted input.
    void OnInput(std::function<void()> script);
    // A press and release through scripted input at the centre of a UI object; steps until
    // the input was taken, and one frame more.
    void PressCentreOf(engine::GameObject* object);
    // Registers a scene with nothing in it under the name and loads it.
    static void LoadEmptyScene(const std::string& name = "Empty");
    // How often the clip has been played so far (headless audio records every play).
    static int PlaysOf(const std::string& clip);
    // Shuts the engine down and starts a new one on the same data folder, as a restart of the game.
    void Restart();

    std::unique_ptr<engine::LogCapture> log;

private:
    void StartEngine();

    engine::Engine* engine_ = nullptr;
    std::filesystem::path dataDir_;
    bool ownDataDir_ = false;
    std::function<void()> inputScript_;
};

// A fresh temporary folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
