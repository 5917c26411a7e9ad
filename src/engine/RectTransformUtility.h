#pragma once

#include "engine/Quaternion.h"
#include "engine/Ray.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. A null camera means a screen overlay, whose world
// space is the screen's pixel space.
class RectTransformUtility {
public:
    // Where the ray through the screen point meets the rectangle's plane, in world space; false when the
    // ray runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same in two steps, so that a ray cast over many rectangles works the ray out once: the ray
    // through the screen point, and where it meets the rectangle's plane.
    static Ray ScreenPointToRay(Vector2 screenPoint, const Camera* camera);
    static bool RayToWorldPointInRectangle(const RectTransform& rect, const Ray& ray, Vector3& worldPoint);
    // The last step in two parts, so that rectangles turned alike share their plane's normal: the normal
    // of a rectangle turned by `rotation`, and where the ray meets the plane through `planePoint`.
    static Vector3 PlaneNormal(const Quaternion& rotation);
    static bool RayToWorldPointOnPlane(const Ray& ray, Vector3 planePoint, Vector3 normal,
                                       Vector3& worldPoint);
    // The same point in the rectangle's local space (x and y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // Inside the rectangle, borders included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

} // namespace engine
