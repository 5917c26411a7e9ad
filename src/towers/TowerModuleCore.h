#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "towers/TowerFireState.h"

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace vyr {

class TowerBase;

// An optional part on a tower's turret or base, made from the card's template.
class TowerModuleCore : public GameBehaviour {
public:
    engine::Ref<TowerBase> parent;
    engine::Ref<engine::Transform> nozzle;
    engine::DesignerEvent<bool> hasMovedToStash;
    // Every sprite renderer below the module, inactive ones included; gathered at initialisation.
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;

    // Modules belong to a tower: the general initialisation is refused.
    void Initialize(GameBehaviour& parent) override;
    void Initialize(TowerBase& tower);
    const engine::Transform& Nozzle() const;
    virtual void MovedTo(bool canShoot);
    virtual void OnTowerFireStateChange(TowerFireState state);
    void SetSortingLayer(int layerId);

protected:
    void OnInitialize() override;
};

} // namespace vyr
