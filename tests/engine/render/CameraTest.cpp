/*
 * Checks how orthographic cameras convert points between world, viewport and screen, how the main
 * camera is picked, and how the screen size changes the aspect. The fixture puts two cameras in an
 * empty scene, and the tests convert points through one or carry them from one to the other. The
 * screen is 540 by 960 until a test resizes it, so the first camera shows 5 units above and below
 * its centre and 5 * 540 / 960 = 2.8125 to each side. The z of a screen or viewport point is its
 * distance in front of the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

class CameraTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Cameras");
        // Made before the second camera, which the test of the main camera relies on: with no tag
        // set, the first one is expected.
        board = MakeCamera("Board", 5, {0, 0, -10}, 0);
        // A second camera: larger, moved, turned, and on the right half of the screen only.
        hud = MakeCamera("Hud", 480, {100, 50, -20}, 30);
        // The rect is 270 by 960 pixels, and 960 pixels show 2 * 480 units, so one pixel of this
        // camera is one world unit.
        hud->SetRect({0.5f, 0, 0.5f, 1});
    }
    Camera* MakeCamera(const std::string& name, float size, Vector3 position, float rotation) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetRotationZ(rotation);
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(size);
        return cam;
    }
    Camera* board = nullptr;
    Camera* hud = nullptr;
};

}  // namespace

TEST_F(CameraTest, KnownPointsOfAnUnturnedFullScreenCamera) {
    ExpectNear(board->WorldToScreenPoint({0, 0, 0}), {270, 480, 10}, 1e-3f, "centre");
    ExpectNear(board->WorldToScreenPoint({0, 5, 0}), {270, 960, 10}, 1e-3f, "top");
    ExpectNear(board->WorldToScreenPoint({5 * 540.0f / 960.0f, 0, 0}), {540, 480, 10}, 1e-3f, "right edge");
    // The camera stands at z = -10, so a point at z = 2 is 12 away.
    ExpectNear(board->WorldToViewportPoint({0, -5, 2}), {0.5f, 0, 12}, 1e-5f, "bottom, z is the distance");
    ExpectNear(board->ViewportToWorldPoint({1, 1, 10}), {5 * 540.0f / 960.0f, 5, 0}, 1e-4f, "corner");
}

TEST_F(CameraTest, ConversionsRoundTripForBothCameras) {
    // Some points lie far outside what the first camera shows, so a conversion that clamped to the
    // view would fail here.
    const Vector3 points[] = {{0, 0, 0}, {3.5f, -2, 1}, {-250, 400, 0}, {1000, -1000, 5}};
    for (Camera* cam : {board, hud}) {
        for (const Vector3& p : points) {
            const std::string what = cam->gameObject()->name() + " " + std::to_string(p.x) + "," + std::to_string(p.y);
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-2f, what + " world-screen");
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-2f, what + " world-viewport");
            const Vector3 screen = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(screen)), screen, 1e-2f,
                       what + " screen-viewport");
        }
    }
}

TEST_F(CameraTest, ViewportRectAndRotationPlaceTheSecondCamera) {
    // The hud camera's centre is the centre of the right half of the screen.
    ExpectNear(hud->WorldToScreenPoint({100, 50, 0}), {405, 480, 20}, 1e-3f, "centre of its rect");
    // Turned by 30 degrees: a point straight above it in its own frame is up-left in the world.
    const Vector3 up = hud->ViewportToWorldPoint({0.5f, 1, 20});
    const float rad = 30 * Mathf::Deg2Rad;
    // The top of the view is 480 units from the centre; turned by 30 degrees that is 240 to the
    // left and about 415.7 up, near (-140, 465.7).
    ExpectNear(up, {100 - 480 * std::sin(rad), 50 + 480 * std::cos(rad), 0}, 1e-2f, "turned up");
}

TEST_F(CameraTest, APointMovesBetweenCamerasThroughTheScreen) {
    // An icon seen by the hud camera, placed where the board camera shows the same pixel.
    const Vector3 icon(180, 120, 0);
    const Vector3 screen = hud->WorldToScreenPoint(icon);
    // The depth is the board camera's own distance to the plane z = 0. Passing on screen.z, which
    // is 20 from the hud camera, would land on z = 10 instead.
    Vector3 onBoard = board->ScreenToWorldPoint({screen.x, screen.y, 10});
    ExpectNear(board->WorldToScreenPoint(onBoard), {screen.x, screen.y, 10}, 1e-2f, "same pixel");
    // Through the viewport, as the game does (hud viewport -> board world), and back.
    const Vector3 viewport = hud->WorldToViewportPoint(icon);
    onBoard = board->ScreenToWorldPoint(hud->ViewportToScreenPoint({viewport.x, viewport.y, 10}));
    // The depth is still 10 here, which from the hud camera means z = -10 and not the icon's
    // plane, so just x and y are compared.
    const Vector3 back = hud->ScreenToWorldPoint(board->WorldToScreenPoint(onBoard));
    EXPECT_NEAR(back.x, icon.x, 2e-2f);
    EXPECT_NEAR(back.y, icon.y, 2e-2f);
}

TEST_F(CameraTest, RayStartsOnTheNearPlaneAndLooksForward) {
    const Ray ray = board->ScreenPointToRay({270, 960, 0});
    ExpectNear(ray.origin, {0, 5, -10 + board->nearClipPlane()}, 1e-4f, "origin");
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f, "direction");
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), board);
    hud->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), hud);
    // A disabled camera drops out of both the choice of main and the count, even while it keeps
    // its tag.
    hud->SetEnabled(false);
    EXPECT_EQ(Camera::main(), board);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}

TEST_F(CameraTest, ScreenSizeChangesTheAspect) {
    // The vertical half size stays 5, so the right edge moves out to 5 * 960 / 540, about 8.89
    // units. The new size has to be in force at once, as no frame is stepped in between.
    Screen::SetResolution(960, 540);
    EXPECT_EQ(Screen::width(), 960);
    ExpectNear(board->WorldToScreenPoint({5 * 960.0f / 540.0f, 0, 0}), {960, 270, 10}, 1e-3f, "landscape edge");
}
