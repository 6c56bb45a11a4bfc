// The list of enabled renderers the render system draws from: in the order they were enabled, with
// disabled and destroyed ones gone, however many came and went in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

class EnabledRenderers : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Renderers");
    }
    // The names of the listed renderers of this test's objects, in list order.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (Renderer* r : Renderer::enabledRenderers())
            if (r->gameObject()->name().starts_with("R")) names.push_back(r->gameObject()->name());
        return names;
    }
};

TEST_F(EnabledRenderers, KeepTheOrderOfEnablingThroughDisablesAndDestroys) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(GameObject::Create("R" + std::to_string(i)));
        objects.back()->AddComponent<SpriteRenderer>();
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"R0", "R1", "R2", "R3", "R4"}));
    objects[1]->SetActive(false);
    objects[3]->GetComponent<SpriteRenderer>()->SetEnabled(false);
    objects[1]->SetActive(true);
    Object::DestroyImmediate(objects[2]);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"R0", "R4", "R1"}));
    // Many comings and goings between two reads close up the list on the way.
    for (int round = 0; round < 50; ++round) {
        objects[0]->SetActive(false);
        objects[4]->SetActive(false);
        objects[0]->SetActive(true);
        objects[4]->SetActive(true);
    }
    objects[3]->GetComponent<SpriteRenderer>()->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"R1", "R0", "R4", "R3"}));
    // Enabling an enabled renderer again lists it once.
    objects[3]->GetComponent<SpriteRenderer>()->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"R1", "R0", "R4", "R3"}));
}

}  // namespace
