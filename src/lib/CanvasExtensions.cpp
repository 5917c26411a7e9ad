/*
 * Maps a screen point into the canvas rectangle's local space, then through the canvas transform
 * into world space, and drops the depth.
 */
#include "lib/CanvasExtensions.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"

namespace vyr {

engine::Vector2 CanvasExtensions::ConvertScreenPoint(const engine::Canvas& canvas,
                                                     engine::Vector2 screenPoint) {
    const engine::RectTransform* rect = engine::RectTransform::Of(canvas.gameObject());
    // Without a rectangle there is no plane to project on, so the caller gets the screen
    // coordinates back unconverted.
    if (rect == nullptr) {
        return screenPoint;
    }
    const engine::Camera* camera =
        canvas.renderMode() == engine::RenderMode::ScreenSpaceOverlay ? nullptr : canvas.worldCamera();
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local);
    const engine::Vector3 world = canvas.transform().TransformPoint(engine::Vector3(local.x, local.y, 0.0f));
    return {world.x, world.y};
}

} // namespace vyr
