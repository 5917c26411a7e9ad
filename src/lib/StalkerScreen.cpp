/*
 * Supplies Stalker with a destination converted from the target's position. Start falls back to
 * the main camera when none is assigned; the WorldToScreen and ScreenToWorld cases use that
 * reference.
 */
#include "lib/StalkerScreen.h"

namespace vyr {

void StalkerScreen::Start() {
    if (!camera) {
        camera = engine::Camera::main();
    }
}

engine::Vector3 StalkerScreen::targetPosition() const {
    const engine::Transform* followed = target.get();
    if (followed == nullptr) {
        // No offset is added here, so the destination equals the current place and the object does
        // not drift.
        return transform().position();
    }
    switch (conversionType) {
    case ConversionType::WorldToScreen:
        return camera->WorldToScreenPoint(followed->position()) + offset;
    case ConversionType::WorldToView: {
        // Always the main camera, whatever `camera` holds.
        const engine::Camera* main = engine::Camera::main();
        if (main == nullptr) {
            throw engine::MissingReferenceException();
        }
        const engine::Vector3 v = main->WorldToViewportPoint(followed->position());
        const engine::Rect canvas = rootCanvasRect->rect();
        // A viewport point (0.5, 0.25) on a canvas of 800 by 600 becomes (400, 150) before the
        // offset; z is not scaled.
        return engine::Vector3(v.x * canvas.width, v.y * canvas.height, v.z) + offset;
    }
    case ConversionType::ScreenToWorld:
        return camera->ScreenToWorldPoint(followed->position()) + offset;
    }
    return transform().position();
}

} // namespace vyr
