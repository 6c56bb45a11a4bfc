/*
 * Places box and circle colliders in a test scene and asks Physics2D what lies at a point or along
 * a ray. Queries are made right after objects are created, moved or switched off, mostly without
 * running a frame, so they have to see the current state of the scene. Expected values follow from
 * the shapes' positions and sizes, where a position is the centre of the shape. Layer names are
 * shared state, so tests that name a layer blank it again at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class Physics2DTest : public testing_support::SceneFixture {
protected:
    // The default size of 1 x 1 covers half a unit to each side of the position. The game object
    // owns the collider, so the returned pointer is good only as long as that object lives.
    BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {1, 1}, int layer = 0) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    CircleCollider2D* Circle(const std::string& name, Vector3 position, float radius) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }

    // Returns an empty string for a miss, which lets the tables below state a miss like any other
    // result.
    static std::string NameAt(Vector2 point, int mask = Physics2D::AllLayers) {
        Collider2D* c = Physics2D::OverlapPoint(point, mask);
        return c ? c->gameObject()->name() : "";
    }
};

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    LayerMask::SetLayerName(8, "Board");
    // An unknown name adds no bit instead of failing: 32 for layer 5 plus 256 for layer 8 gives
    // 288.
    EXPECT_EQ(LayerMask::GetMask("UI", "Board", "Nope"), (1 << 5) | (1 << 8));
    EXPECT_EQ(LayerMask::LayerToName(8), "Board");
    LayerMask::SetLayerName(8, "");
}

TEST_F(Physics2DTest, PointCastsFollowLayerMaskAndDrawOrder) {
    LayerMask::SetLayerName(8, "Board");
    // Spans -2 to 2 on both axes, so it lies under the three smaller boxes and is what remains
    // when the mask leaves them out.
    Box("Board", {0, 0, 0}, {4, 4}, 8);
    Box("Front", {1, 0, -1}, {1, 1}, 0);
    Box("Ui", {-1, 0, 0}, {1, 1}, 5);
    Box("LaterUi", {-1, 0, 0}, {1, 1}, 5);

    struct Case {
        Vector2 point;
        int mask;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, Physics2D::AllLayers, "Board"},
        {{1, 0}, Physics2D::AllLayers, "Front"},  // smaller z is on top
        {{1, 0}, LayerMask::GetMask("Board"), "Board"},
        {{-1, 0}, Physics2D::AllLayers, "LaterUi"},  // same z: the most recent wins
        {{-1, 0}, LayerMask::GetMask("Board"), "Board"},
        {{-1, 0}, LayerMask::GetMask("Default"), ""},
        {{3, 3}, Physics2D::AllLayers, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected + " at " + std::to_string(c.point.x));
        EXPECT_EQ(NameAt(c.point, c.mask), c.expected);
        // A ray of no direction is the same point cast.
        RaycastHit2D hit = Physics2D::Raycast(c.point, Vector2::zero(), 0, c.mask);
        // The hit must convert to false on a miss, or the name would be read through a collider
        // that is not there.
        EXPECT_EQ(hit ? hit.collider->gameObject()->name() : "", c.expected);
    }
    // Board, Ui and LaterUi: the version that returns a list keeps the covered ones too.
    EXPECT_EQ(Physics2D::OverlapPointAll({-1, 0}).size(), 3u);
    LayerMask::SetLayerName(8, "");
}

// Four boxes share one point and each is ruled out differently: its component is off, its object
// is inactive, its object is marked for destruction, or its parent is inactive. No frame runs
// before the query, so Destroy must hide a collider at once.
TEST_F(Physics2DTest, DisabledInactiveAndDyingCollidersAreNotHit) {
    auto* disabled = Box("Disabled", {0, 0, 0});
    auto* inactive = Box("Inactive", {0, 0, 0});
    auto* dying = Box("Dying", {0, 0, 0});
    auto* parent = GameObject::Create("Parent");
    auto* child = Box("Child", {0, 0, 0});
    child->transform()->SetParent(parent->transform());

    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    Object::Destroy(dying->gameObject());
    parent->SetActive(false);
    EXPECT_EQ(NameAt({0, 0}), "");

    inactive->gameObject()->SetActive(true);
    EXPECT_EQ(NameAt({0, 0}), "Inactive");
}

TEST_F(Physics2DTest, RayHitsTheNearestWithPointNormalAndDistance) {
    // Created before the nearer box, so the order of creation cannot produce the right answer by
    // luck.
    Box("Far", {6, 0, 0}, {2, 2});
    Box("Near", {3, 0, 0}, {2, 2});
    Circle("Behind", {-5, 0, 0}, 1);

    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name(), "Near");
    // Near is 2 wide around x = 3, so its left side is at x = 2, and the normal there points back
    // towards the ray.
    EXPECT_FLOAT_EQ(hit.distance, 2);
    EXPECT_EQ(hit.point, Vector2(2, 0));
    EXPECT_EQ(hit.normal, Vector2(-1, 0));

    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->gameObject()->name(), "Far");

    // A range of 1.5 ends before the side at 2.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.5f));

    // The direction has length 2, yet the distance is in world units: the circle's edge is at -5 +
    // 1 = -4, which is 4 away.
    const RaycastHit2D circle = Physics2D::Raycast({0, 0}, {-2, 0});
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle.distance, 4);
    EXPECT_NEAR(circle.normal.x, 1, 1e-5f);
}

TEST_F(Physics2DTest, RayStartingInsideHitsAtDistanceZero) {
    Box("Around", {0, 0, 0}, {4, 4});
    const RaycastHit2D hit = Physics2D::Raycast({0.5f, 0}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, Vector2(0.5f, 0));
    // With no surface crossed there is no side to take a normal from, so it is the reverse of the
    // ray's direction.
    EXPECT_EQ(hit.normal, Vector2(0, -1));
}

TEST_F(Physics2DTest, ShapesFollowTheWorldTransform) {
    // A 4 x 1 box with its centre offset by (0.5, 0), turned 90 degrees under a parent scaled
    // by 2, covers x in [-1, 1] and y in [-3, 5].
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* box = Box("Turned", {0, 0, 0}, {4, 1});
    // Passing false keeps the local values, so the parent's scale of 2 takes effect on the box.
    box->transform()->SetParent(parent->transform(), false);
    box->transform()->SetLocalRotationZ(90);
    // Along its own x the box now runs from -1.5 to 2.5. The turn moves that range to y and the
    // scale doubles it to -3 to 5; the height of 1 becomes x from -1 to 1.
    box->SetOffset({0.5f, 0});
    EXPECT_EQ(NameAt({0, 4.5f}), "Turned");
    EXPECT_EQ(NameAt({0, -3.5f}), "");
    EXPECT_EQ(NameAt({1.5f, 0}), "");

    // Starts at x = 5 and meets the right side at x = 1, hence the distance of 4.
    const RaycastHit2D hit = Physics2D::Raycast({5, 0}, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 0, 1e-4f);

    // A circle's radius grows with the larger of the x and y scales.
    auto* circle = Circle("Round", {10, 0, 0}, 1);
    circle->transform()->SetLocalScale({1, 3, 1});
    // The scale of 3 gives a radius of 3, so the circle reaches x = 13, and the two points lie
    // just either side of it.
    EXPECT_EQ(NameAt({12.9f, 0}), "Round");
    EXPECT_EQ(NameAt({13.1f, 0}), "");
}

TEST_F(Physics2DTest, AKeptHitReadsEmptyOnceItsColliderIsGone) {
    auto* box = Box("Gone", {0, 0, 0});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::zero());
    ASSERT_TRUE(hit);
    Object::Destroy(box->gameObject());
    Step();
    // The same hit object was true above. It follows the collider's life instead of keeping a bare
    // pointer, so a stored hit can be tested before use.
    EXPECT_FALSE(hit);
    EXPECT_EQ(NameAt({0, 0}), "");
}

}  // namespace
