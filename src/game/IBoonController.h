#pragma once

#include "game/TowerType.h"

namespace vyr {

// The allies' boons as the towers read them. The boon controller of cards/ fills it.
class IBoonController {
public:
    IBoonController() = default;
    IBoonController(const IBoonController&) = delete;
    IBoonController& operator=(const IBoonController&) = delete;
    virtual ~IBoonController() = default;

    // 1 for the families no boon raises.
    virtual float GetTowerDamageMultiplier(TowerType type) const = 0;
};

} // namespace vyr
