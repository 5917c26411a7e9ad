#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// A star that flies from a merge to the experience bar; pooled.
class ExperienceStarScript : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
