/*
 * Reuses one bullet for a whole chain of strikes instead of firing a new one per jump.
 * HandleUpdate flies it to the target and hits; the base hit then calls Bounce, which retargets
 * the same bolt through SetTarget. Every way out goes through EndLightning, which delays the
 * return to the pool.
 */
#include "towers/BulletLightning.h"

#include "engine/Time.h"
#include "game/ICreepScript.h"
#include "game/IEnemyController.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/IStageScript.h"

namespace vyr {

void BulletLightning::HandleUpdate() {
    if (!target || (gameController && gameController->GameOnHoldOrTutorial())) {
        return;
    }
    if (!TargetAlive()) {
        EndLightning();
        return;
    }
    const float fraqJourney = FlightFraction();
    HandleMovement(fraqJourney, target->Position());
    if (fraqJourney < 1.0f) {
        return;
    }
    // Read before the hit because Bounce changes the count: from 1 it drops to 0 and Bounce ends
    // the bolt itself, so a later test would end it twice.
    const bool bounces = bounce > 0;
    DealDamage();
    if (!bounces) {
        EndLightning();
    }
}

void BulletLightning::Bounce() {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    IEnemyController* enemies = manager != nullptr ? manager->enemies.context() : nullptr;
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    const ICreepScript* from = target.get();
    if (enemies == nullptr || from == nullptr || (stage != nullptr && stage->IsBossWave(stage->state.wave)) ||
        enemies->ActiveCount() < 2) {
        EndLightning();
        return;
    }
    ICreepScript* next = enemies->GetNextRicochetTarget(definition, *from, bounceDirection);
    if (next == nullptr && bounceBack) {
        // The flipped direction is kept, so later jumps go on searching that way.
        bounceDirection = -bounceDirection;
        next = enemies->GetNextRicochetTarget(definition, *from, bounceDirection);
    }
    SetTarget(next);
    if (!target) {
        return;
    }
    --bounce;
    if (bounce <= 0) {
        EndLightning();
    }
}

void BulletLightning::SetTarget(ICreepScript* creep) {
    if (creep == nullptr) {
        EndLightning();
        return;
    }
    target = creep;
    startTime = static_cast<float>(engine::Time::time());
    startPosition = Position();
    distance = engine::Vector3::Distance(startPosition, creep->Position());
}

void BulletLightning::EndLightning() {
    // Without a target HandleUpdate returns at once, so the bolt stays still until the delayed
    // Deactivate.
    target = nullptr;
    Invoke("Deactivate", linger);
}

} // namespace vyr
