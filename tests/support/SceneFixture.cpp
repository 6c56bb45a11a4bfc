/*
 * Runs the base set-up first, so the empty scene loads into a started engine.
 */
#include "tests/support/SceneFixture.h"

namespace testing_support {

void SceneFixture::SetUp() {
    HeadlessFixture::SetUp();
    LoadEmptyScene();
}

}  // namespace testing_support
