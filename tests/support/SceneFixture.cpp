#include "tests/support/SceneFixture.h"

#include "engine/SceneRegistry.h"

namespace testing_support {

void SceneFixture::SetUp() {
    HeadlessFixture::SetUp();
    engine::SceneRegistry::Register("Empty", [](engine::Scene&) {});
    engine::SceneRegistry::LoadScene("Empty");
}

}  // namespace testing_support
