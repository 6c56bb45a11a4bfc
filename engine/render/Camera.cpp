/*
 * Keeps the list of enabled cameras and converts points between world, viewport, screen and
 * framebuffer space. The main camera is picked from that list. The conversions rest on the pixel
 * rectangle and the world-to-camera transform, both computed anew at each call, so a screen resize
 * or a camera move shows in the next result.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() = default;
Camera::~Camera() {
    // Covers a camera destroyed while still listed, which would leave a dangling pointer; erasing
    // an unlisted one does nothing.
    std::erase(Enabled(), this);
}

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
    RenderSystem::Get();
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

std::vector<Camera*> Camera::allCameras() {
    return Enabled();
}
int Camera::allCamerasCount() {
    return static_cast<int>(Enabled().size());
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    // The edges are clamped, not the size: x -0.25 with width 1 on an 800 pixel wide screen gives
    // edges 0 and 600, so a width of 600.
    const float x0 = Mathf::Clamp01(rect_.x) * w, y0 = Mathf::Clamp01(rect_.y) * h;
    const float x1 = Mathf::Clamp01(rect_.xMax()) * w, y1 = Mathf::Clamp01(rect_.yMax()) * h;
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Affine2D Camera::worldToCamera() const {
    const Transform* t = transform();
    if (!t) return {};
    const Vector3 p = t->position();
    const float rad = t->rotationZ() * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;  // rotation by -angle after moving the camera to the origin
    m.a = cs;
    m.b = -sn;
    m.c = sn;
    m.d = cs;
    // Subtracts the rotated camera position, which puts the camera at the origin. At (3, 0) turned
    // 90 degrees, tx is 0 and ty is 3, so the world point (3, 2) becomes (2, 0).
    m.tx = -(cs * p.x + sn * p.y);
    m.ty = -(-sn * p.x + cs * p.y);
    m.zScale = 1;
    m.tz = -p.z;
    return m;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = worldToCamera().Apply(world);
    const float halfH = orthographicSize_ != 0 ? orthographicSize_ : 1e-6f;
    const float halfW = halfH * aspect();
    return {c.x / halfW * 0.5f + 0.5f, c.y / halfH * 0.5f + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfH = orthographicSize_;
    const float halfW = halfH * aspect();
    const Vector3 c{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    return worldToCamera().Inverse().Apply(c);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The viewport's own z is ignored. The direction is constant because the camera turns only
    // about z.
    return Ray(ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_}), {0, 0, 1});
}

Affine2D Camera::worldToPixelMatrix() const {
    // camera frame -> viewport -> screen pixels -> framebuffer (y flipped)
    const Rect r = pixelRect();
    const float halfH = orthographicSize_ != 0 ? orthographicSize_ : 1e-6f;
    const float halfW = halfH * aspect();
    // Pixels per unit: 600 pixels of height at size 5 give 60, so one unit above the centre of a
    // full 600 pixel high screen is row 240.
    const float sx = r.width / (2 * halfW), sy = r.height / (2 * halfH);
    Affine2D toPixel;
    toPixel.a = sx;
    toPixel.d = -sy;
    toPixel.tx = r.x + r.width * 0.5f;
    toPixel.ty = float(Screen::height()) - (r.y + r.height * 0.5f);
    return toPixel * worldToCamera();
}

}  // namespace engine
