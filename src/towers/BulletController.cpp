/*
 * Takes a bullet from the pool and puts it on the projectile layer, passing a null through.
 */
#include "towers/BulletController.h"

#include "engine/GameObject.h"
#include "game/IGameController.h"

namespace vyr {

BulletScript* BulletController::Spawn() {
    BulletScript* bullet = Activate();
    if (bullet != nullptr) {
        bullet->gameObject().SetLayer(IGameController::layerProjectiles);
    }
    return bullet;
}

} // namespace vyr
