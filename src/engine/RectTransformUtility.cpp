/*
 * Maps screen points onto the plane of a UI rectangle, and world points back to the screen. A
 * query turns the point into a ray, meets it with the plane through the rectangle's position and,
 * where needed, brings the hit into local space and tests it against the rect. No state is kept; a
 * ray without a hit returns false up the whole chain and leaves the output argument unwritten.
 */
#include "engine/RectTransformUtility.h"

#include "engine/Camera.h"
#include "engine/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    return RayToWorldPointInRectangle(rect, ScreenPointToRay(screenPoint, camera), worldPoint);
}

Ray RectTransformUtility::ScreenPointToRay(Vector2 screenPoint, const Camera* camera) {
    return camera != nullptr ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f))
                             : Ray(Vector3(screenPoint.x, screenPoint.y, 0.0f), Vector3::forward());
}

bool RectTransformUtility::RayToWorldPointInRectangle(const RectTransform& rect, const Ray& ray,
                                                      Vector3& worldPoint) {
    return RayToWorldPointOnPlane(ray, rect.position(), PlaneNormal(rect.rotation()), worldPoint);
}

Vector3 RectTransformUtility::PlaneNormal(const Quaternion& rotation) {
    return rotation * Vector3::back();
}

bool RectTransformUtility::RayToWorldPointOnPlane(const Ray& ray, Vector3 planePoint, Vector3 normal,
                                                  Vector3& worldPoint) {
    const float along = Vector3::Dot(ray.direction, normal);
    // `along` shrinks to 0 as the ray turns parallel to the plane, and the division below would
    // then give a huge or infinite distance. A ray lying inside the plane is refused too.
    if (std::fabs(along) < 1e-6f) {
        return false;
    }
    // The normal's sign cancels out in the division. The distance may be negative, so a plane
    // behind the ray's origin also gives a hit.
    const float distance = Vector3::Dot(planePoint - ray.origin, normal) / along;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) {
        return false;
    }
    const Rect r = rect.rect();
    // With x running from -50 to 50, a local x of 50 counts as inside and 50.1 does not.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera == nullptr) {
        return {worldPoint.x, worldPoint.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace engine
