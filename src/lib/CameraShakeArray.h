#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/CameraShake.h"

#include <vector>

namespace vyr {

// Shake presets addressed by index.
class CameraShakeArray : public engine::MonoBehaviour {
public:
    engine::Ref<CameraShake> cameraShake;
    std::vector<CameraShake::ShakeData> array;

    // An index outside the array is logged and nothing shakes.
    void Shake(int index);
};

} // namespace vyr
