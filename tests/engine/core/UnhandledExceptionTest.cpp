// Exceptions nobody handled: one thrown out of a frame is logged at the exception severity, with
// its stack, and the next frame runs; one that ends the program is logged before it goes.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr const char* kChildFlag = "MATCH3_TERMINATE_CHILD";

class ThrowsOnce : public engine::Component {
public:
    int updates = 0;
    void Update() override {
        if (++updates == 1) throw std::runtime_error("the frame broke");
    }
};

}  // namespace

TEST(UnhandledException, OneThrownOutOfAFrameIsLoggedWithItsStackAndTheFramesGoOn) {
    engine::Engine& engine = engine::Engine::Init();
    std::string stack;
    const engine::EventToken token = engine::Debug::logMessageReceived().Subscribe(
        [&](const std::string&, engine::LogType type, const std::string& text) {
            if (type == engine::LogType::Exception) stack = text;
        });
    engine::LogCapture log;
    auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<ThrowsOnce>();
    engine.RunFrames(3);
    EXPECT_EQ(log.Count("the frame broke", engine::LogType::Exception), 1);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 0);
    EXPECT_FALSE(stack.empty());
    EXPECT_EQ(thrower->updates, 3);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    engine::Debug::logMessageReceived().Unsubscribe(token);
    engine::Engine::Shutdown();
}

TEST(UnhandledException, OneThatEndsTheProgramIsLoggedFirst) {
    ::setenv(kChildFlag, "1", 1);
    const auto child = testing_support::RunProcess("/proc/self/exe", {"--gtest_filter=TerminateChild.Throws"});
    ::unsetenv(kChildFlag);
    EXPECT_EQ(child.exitCode, 128 + SIGABRT) << child.output;
    EXPECT_NE(child.output.find("exception: Unhandled exception: nobody caught this"), std::string::npos)
        << child.output;
}

// The child process of the test above. Run alone it has nothing to do.
TEST(TerminateChild, Throws) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "run by OneThatEndsTheProgramIsLoggedFirst";
    engine::Debug::InstallTerminateLogger();
    // As when an exception leaves a function that may not throw: terminate while it is in flight.
    try {
        throw std::logic_error("nobody caught this");
    } catch (...) {
        std::terminate();
    }
}
