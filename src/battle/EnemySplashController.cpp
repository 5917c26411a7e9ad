/*
 * Takes a splash from the pool, links it to this controller and switches it on, or returns null
 * when the pool yields none.
 */
#include "battle/EnemySplashController.h"

#include "engine/GameObject.h"

namespace vyr {

SplashScript* EnemySplashController::Spawn() {
    SplashScript* splash = Activate();
    if (splash != nullptr) {
        splash->controller = this;
        splash->gameObject().SetActive(true);
    }
    return splash;
}

} // namespace vyr
