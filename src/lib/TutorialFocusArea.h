#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// Lets touches on the transparent pixels of its object's image pass through.
class TutorialFocusArea : public engine::MonoBehaviour {
public:
    float AlphaThreshold = 0.1f;

protected:
    void Start() override;
};

} // namespace vyr
