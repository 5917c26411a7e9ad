/*
 * Turns collider crossings into damage over time and ages the pool. Entering and leaving take the
 * same path: a layer check, a creep lookup, then the attacher spawned at the creep's position.
 */
#include "towers/PoolAttacherScript.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "towers/AttacherController.h"
#include "towers/AttacherManager.h"

namespace vyr {

// On hold it returns true before the time advances, so the pool does not age; otherwise the answer
// is whether its object is still active after the step.
bool PoolAttacherScript::UpdateEffect() {
    if (OnHold()) {
        return true;
    }
    HandleUpdateTime();
    return gameObject().activeSelf();
}

void PoolAttacherScript::OnTriggerEnter2D(engine::Collider2D& other) {
    Crossed(other);
}

void PoolAttacherScript::OnTriggerExit2D(engine::Collider2D& other) {
    Crossed(other);
}

void PoolAttacherScript::Crossed(engine::Collider2D& other) {
    if (other.gameObject().layer() != IGameController::layerEnemies) {
        return;
    }
    if (ICreepScript* creep = other.GetComponent<ICreepScript>()) {
        OnCreepCrossed(*creep);
    }
}

void PoolAttacherScript::OnCreepCrossed(ICreepScript& creep) {
    // A creep that already has the attacher gets no second one, so leaving adds nothing while the
    // one from entering is still on it.
    if (attacher && !creep.HasAttacher(attacher.get())) {
        SpawnDotOn(*attacher, creep, creep.Position());
    }
}

} // namespace vyr
