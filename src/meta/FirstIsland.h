#pragma once

#include "meta/Island.h"

namespace vyr {

// The first stage's island: always available, unlocked and visited.
class FirstIsland : public Island {
protected:
    void OnInitialize() override { isFirstIsland = true; }
};

} // namespace vyr
