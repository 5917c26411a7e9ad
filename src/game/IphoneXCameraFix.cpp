/*
 * Sets the camera's orthographic size to setSize when the measured aspect applies;
 * FindRequiredComponents must have found the camera by then, because an unchanged screen sum is
 * not measured again.
 */
#include "game/IphoneXCameraFix.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "game/ScreenAspect.h"

namespace vyr {

void IphoneXCameraFix::FindRequiredComponents() {
    camera = gameObject().GetComponent<engine::Camera>();
}

void IphoneXCameraFix::Update() {
    const int check = engine::Screen::width() + engine::Screen::height();
    if (check == resizeCheck) {
        return;
    }
    resizeCheck = check;
    AR = ScreenAspect::Measure();
    if (ScreenAspect::Applies(AR, triggerAR) && camera) {
        camera->orthographicSize = setSize;
    }
}

} // namespace vyr
