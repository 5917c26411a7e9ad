#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

class TowerBase;
class TowerSpotController;

// One tower spot of a stage's board, named by its object; the name keys its tower in the stage record.
class TowerLocationScript : public GameBehaviour {
public:
    engine::Ref<TowerBase> CurrentTower;
    // Towers on stash spots do not shoot.
    bool isStash = false;
    // Set with the spot; a tower on a spot that may not shoot still locks creeps.
    bool allowedToShoot = true;
    bool isUnlocked = false;
    bool isPremium = false;
    engine::Ref<TowerSpotController> spots;

    // Opens the spot for towers; the animation comes with the board's own code.
    void Unlock(bool noAnimation);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
