#pragma once
// A headless engine with an empty scene loaded and a frame rate of 64: every frame lasts
// exactly 1/64 s, so times in tests add up without rounding.
#include "tests/support/HeadlessFixture.h"

namespace testing_support {

class SceneFixture : public HeadlessFixture {
protected:
    static constexpr int FPS = 64;
    SceneFixture() { config.targetFrameRate = FPS; }
    void SetUp() override;
};

}  // namespace testing_support
