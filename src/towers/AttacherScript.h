#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// An effect a bullet leaves on a creep or on the ground; pooled per template.
class AttacherScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
