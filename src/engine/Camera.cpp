/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras that
 * main() searches. World points pass through camera space, where z is the distance in front, and
 * then through the view's half extents at that distance. Screen conversions are built on the
 * viewport ones and pixelRect. Each call reads the transform and screen size afresh.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Holds plain pointers it doesn't own; OnEnable and OnDisable must stay paired, or a dead camera
// would remain listed.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

// This is the live list, so enabling or disabling a camera while looping over it invalidates the
// iteration.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    return Quaternion::Inverse(transform().rotation()) * (world - transform().position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    return transform().position() + transform().rotation() * local;
}

// Distance matters only in perspective: 60 degrees at distance 10 gives a half height of 10 *
// tan(30°), about 5.77.
Vector2 Camera::HalfExtentsAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ToCameraSpace(world);
    const Vector2 half = HalfExtentsAt(local.z);
    // A perspective camera has no extent at distance 0; the centre is returned in place of a
    // division by zero.
    if (half.x == 0.0f || half.y == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    // Behind a perspective camera z and the half extents are negative, so x and y come out
    // mirrored; check z before using them.
    return {local.x / (2.0f * half.x) + 0.5f, local.y / (2.0f * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtentsAt(viewport.z);
    return FromCameraSpace(
        {(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    // A camera without pixels maps to 0 rather than dividing by zero.
    const float x = pixels.width != 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height != 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Orthographic rays all run along forward from different starts; perspective rays fan out from the
// camera's position, so there nearClipPlane must not be 0, or start and position coincide.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) {
        return Ray(nearPoint, transform().forward());
    }
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace engine
