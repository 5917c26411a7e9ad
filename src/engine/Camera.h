#pragma once

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ray.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"

#include <vector>

namespace engine {

// A camera looking along its transform's forward axis. Conversions between world points, viewport points
// (0..1 across the camera's part of the screen, z the distance in front) and screen points (pixels, z the
// same distance). The scale of the camera's transform is ignored, as cameras ignore it.
class Camera : public MonoBehaviour {
public:
    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    bool orthographic = true;
    // Half the view's height in world units, for an orthographic camera.
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees, for a perspective camera.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The part of the screen the camera draws to, as fractions.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    float depth = 0.0f;

    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Width over height; 1 for a camera without pixels.
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
    // Half the view's width and height at a distance in front.
    Vector2 HalfExtentsAt(float distance) const;
};

} // namespace engine
