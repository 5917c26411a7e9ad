#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace vyr {

// Scales its object: local scale = offset + baseScale × factor.
class Scaler : public engine::MonoBehaviour {
public:
    engine::Vector3 baseScale = engine::Vector3::one();
    engine::Vector3 offset;

    // Hides and shows the object first, so its enable behaviour runs anew.
    void SetScale(float scale);
    void SetScaleNoVis(float scale);
};

} // namespace vyr
