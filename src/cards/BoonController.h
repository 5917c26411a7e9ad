#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The boons of the owned allies.
class BoonController : public GameBehaviour {
public:
    // Recounts the owned allies and recomputes their boons.
    void CalculateBoons() {}

protected:
    void OnInitialize() override { CalculateBoons(); }
};

} // namespace vyr
