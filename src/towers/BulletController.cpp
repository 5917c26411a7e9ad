#include "towers/BulletController.h"

#include "app/GameController.h"
#include "engine/GameObject.h"

namespace vyr {

BulletScript* BulletController::Spawn() {
    BulletScript* bullet = Activate();
    if (bullet != nullptr) {
        bullet->gameObject().SetLayer(GameController::layerProjectiles);
    }
    return bullet;
}

} // namespace vyr
