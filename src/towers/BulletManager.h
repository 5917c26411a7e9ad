#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"
#include "towers/AttackType.h"

namespace vyr {

class BulletController;

// The level manager's bullet pools, one per bullet kind.
class BulletManager : public GameBehaviour {
public:
    engine::Ref<BulletController> stcBullets, dotBullets, slowBullets, splashBullets, barageBullets,
        dotPoolBullets, dotInfestationBullets, splashMortarBullets, slowDotBullets, abBullets, abSplashBullet,
        aaBullets, aaLightning;

    // The pool of a tower's bullets by its kind and attack type; null when that pool is not set.
    BulletController* GetBulletController(TowerType towerType, AttackType attackType) const;

protected:
    void OnInitialize() override;
};

} // namespace vyr
