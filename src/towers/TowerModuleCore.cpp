/*
 * Ties a module to its tower, gathers the module's sprites and passes the tower's fire state on as
 * a stash event.
 */
#include "towers/TowerModuleCore.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "towers/TowerBase.h"

#include <stdexcept>

namespace vyr {

void TowerModuleCore::Initialize(GameBehaviour&) {
    throw std::logic_error("A tower module is initialised only with its tower.");
}

void TowerModuleCore::Initialize(TowerBase& tower) {
    parent = tower;
    // The parent is set first because OnInitialize reads it, and the qualified call bypasses the
    // override that throws.
    GameBehaviour::Initialize(tower);
}

const engine::Transform& TowerModuleCore::Nozzle() const {
    return nozzle ? *nozzle : transform();
}

void TowerModuleCore::MovedTo(bool canShoot) {
    gameObject().SetActive(canShoot);
}

void TowerModuleCore::OnTowerFireStateChange(TowerFireState state) {
    hasMovedToStash.Invoke(state == TowerFireState::InStash);
}

void TowerModuleCore::SetSortingLayer(int layerId) {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites) {
        if (sprite) {
            sprite->SetSortingLayerID(layerId);
        }
    }
}

void TowerModuleCore::OnInitialize() {
    // Clearing first keeps a second initialisation from listing sprites twice.
    sprites.clear();
    for (engine::SpriteRenderer* sprite :
         gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.emplace_back(sprite);
    }
    if (parent) {
        // The module hears the current state at once instead of waiting for the tower's next
        // change.
        OnTowerFireStateChange(parent->FireState());
    }
}

} // namespace vyr
