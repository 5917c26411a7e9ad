#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
}

namespace vyr {

// Zooms the camera on tall screens; checks again whenever the screen's width + height changes.
class IphoneXCameraFix : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> camera;
    float AR = 0.0f;
    float triggerAR = 2.15f;
    float setSize = 20.0f;
    int resizeCheck = 0;

    void FindRequiredComponents();

protected:
    void Update() override;
};

} // namespace vyr
