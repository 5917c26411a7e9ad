#pragma once

#include "game/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace vyr {

// The bonus bar as the tutorial points on it. BonusUIController of meta/ derives from it.
class IBonusUIController : public GameBehaviour {
public:
    // The tower-speed boost's button; null without one.
    virtual engine::Transform* TowerSpeedButtonTarget() const = 0;
};

} // namespace vyr
