// World transforms are cached per transform and recomputed after it or an ancestor changed.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

class TransformCacheTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Cache");
        root = GameObject::Create("Root")->transform();
        mid = GameObject::Create("Mid", root)->transform();
        leaf = GameObject::Create("Leaf", mid)->transform();
        mid->SetLocalPosition({10, 0, 0});
        leaf->SetLocalPosition({1, 2, 0});
    }
    Transform* root = nullptr;
    Transform* mid = nullptr;
    Transform* leaf = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformCacheTest, ACachedWorldPositionFollowsItsParents) {
    ExpectNear(leaf->position(), {11, 2, 0});
    // Read once (cached), then the grandparent moves, turns and scales.
    root->SetPosition({100, 0, 0});
    ExpectNear(leaf->position(), {111, 2, 0});
    root->SetLocalRotationZ(90);
    ExpectNear(leaf->position(), {98, 11, 0});
    root->SetLocalScale({2, 2, 1});
    ExpectNear(leaf->position(), {96, 22, 0});
    // The parent read first, then the grandparent changes: the leaf still follows.
    ExpectNear(mid->position(), {100, 20, 0});
    root->SetLocalRotationZ(0);
    ExpectNear(mid->position(), {120, 0, 0});
    ExpectNear(leaf->position(), {122, 4, 0});
    // Another parent.
    Transform* other = GameObject::Create("Other")->transform();
    other->SetPosition({-5, -5, 0});
    leaf->SetParent(other, false);
    ExpectNear(leaf->position(), {-4, -3, 0});
    other->Translate({1, 0, 0});
    ExpectNear(leaf->position(), {-3, -3, 0});
    ExpectNear(leaf->TransformPoint({1, 0, 0}), {-2, -3, 0});
}

}  // namespace

namespace {

// Setting a transform to the pose it has changes nothing that is drawn (an animation holding a
// pose writes it every frame, and a frame in which nothing changed is not drawn); a new value
// still shows, and through the children.
TEST_F(TransformCacheTest, SettingThePoseItHasChangesNothingAndANewOneShows) {
    mid->SetLocalScale({2, 2, 1});
    mid->SetLocalRotationZ(30);
    ExpectNear(leaf->position(), mid->localToWorldMatrix().Apply(leaf->localPosition()));
    const auto drawing = SceneChanges::drawing();
    mid->SetLocalPosition({10, 0, 0});
    mid->SetLocalScale({2, 2, 1});
    mid->SetLocalRotationZ(30 + 360);
    mid->SetPosition(mid->position());
    EXPECT_EQ(SceneChanges::drawing(), drawing);

    const Vector3 before = leaf->position();
    mid->SetLocalPosition({12, 0, 0});
    EXPECT_GT(SceneChanges::drawing(), drawing);
    ExpectNear(leaf->position(), before + Vector3(2, 0, 0));
    const auto moved = SceneChanges::drawing();
    mid->SetLocalScale({1, 1, 1});
    EXPECT_GT(SceneChanges::drawing(), moved);
    const auto scaled = SceneChanges::drawing();
    mid->SetLocalRotationZ(0);
    EXPECT_GT(SceneChanges::drawing(), scaled);
    ExpectNear(leaf->position(), {13, 2, 0});
}

}  // namespace
