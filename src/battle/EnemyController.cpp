/*
 * Spreads work over three creep pools and answers questions that span them. Initialisation gives
 * each pool its death burst and starts it; spawning, the frame step, mass killing and the ricochet
 * search then go through the same pools. A pool may be missing, and the walks over them skip the
 * gap.
 */
#include "battle/EnemyController.h"

#include "battle/EnemyPool.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/IGameController.h"
#include "lib/EnumNames.h"
#include "towers/EffectsController.h"

#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace vyr {

int EnemyController::IDCount() {
    return EnemyPool::IDCount();
}

std::array<EnemyPool*, 3> EnemyController::AllPools() const {
    return {grunts.get(), flying.get(), bosses.get()};
}

void EnemyController::OnInitialize() {
    const EffectsController* effects = gameController ? gameController->effects.get() : nullptr;
    const auto setUp = [this, effects](EnemyPool* pool,
                                       engine::Ref<EnemyDeathParticleController> EffectsController::*burst) {
        if (pool != nullptr) {
            // The member pointer lets one lambda serve the three pools. Without effects the pool
            // still starts, and its DeathEffect then does nothing.
            pool->deathEffect = effects != nullptr ? effects->*burst : nullptr;
            pool->Initialize(*this);
        }
    };
    setUp(grunts.get(), &EffectsController::gruntDeath);
    setUp(flying.get(), &EffectsController::flyingDeath);
    setUp(bosses.get(), &EffectsController::bossDeath);
    initialized_ = true;
}

int EnemyController::ActiveCount() const {
    // Until OnInitialize has run, the pools are not asked and the count is 0.
    if (!initialized_) {
        return 0;
    }
    int count = 0;
    for (const EnemyPool* pool : AllPools()) {
        count += pool != nullptr ? pool->ActiveCount() : 0;
    }
    return count;
}

void EnemyController::HandleUpdate() {
    for (EnemyPool* pool : AllPools()) {
        if (pool != nullptr) {
            // The result is dropped on purpose of the loop: a creep at its path's end stops the
            // walk of its own pool, while the pools after it still step in this frame.
            pool->HandleUpdateCreeps();
        }
    }
}

EnemyPool* EnemyController::GetEnemyPool(EnemyType type) const {
    switch (type) {
    case EnemyType::Grunt:
    case EnemyType::Armored:
        return grunts.get();
    case EnemyType::GruntBoss:
    case EnemyType::ArmoredBoss:
        return bosses.get();
    case EnemyType::Flying:
        return flying.get();
    default:
        // FlyingBoss ends up here, as does a number outside the enum.
        throw std::invalid_argument("Unknown enemy: " + EnumNameOrNumber(type));
    }
}

CreepScript* EnemyController::Spawn(EnemyType enemyType, const CreepScript::State& state) {
    EnemyPool* pool = GetEnemyPool(enemyType);
    CreepScript* creep = pool != nullptr ? pool->Spawn() : nullptr;
    if (creep == nullptr) {
        return nullptr;
    }
    // The state goes in before Initialize, so the creep starts up with it already in place.
    creep->state = state;
    creep->Initialize(*pool);
    return creep;
}

void EnemyController::KillAllEnemies() {
    for (EnemyPool* pool : AllPools()) {
        if (pool != nullptr) {
            pool->KillAll();
        }
    }
}

CreepScript* EnemyController::GetNextRicochetTarget(const TowerSetup* /*definition*/,
                                                    const ICreepScript& originalTarget, int direction) const {
    if (direction != 1 && direction != -1) {
        return nullptr;
    }
    // Squared distances rank the same as true ones, so the search needs no square root.
    const float reference = originalTarget.state.totalDistanceTraveled();
    const engine::Vector3 origin = originalTarget.Position();
    CreepScript* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const EnemyPool* pool : AllPools()) {
        if (pool == nullptr) {
            continue;
        }
        for (const engine::Ref<CreepScript>& candidate : pool->ActiveEnemies()) {
            // Dead creeps stay in the active list until they are back in their pool, so they are
            // filtered out here. The original is recognised by its number.
            if (!candidate || candidate->IsDead() || candidate->ID() == originalTarget.ID()) {
                continue;
            }
            const float progress = candidate->state.totalDistanceTraveled();
            // With the original at 10, direction 1 keeps a creep at 12 and direction -1 keeps one
            // at 8; a creep at exactly 10 is dropped both ways.
            if (direction == 1 ? progress <= reference : progress >= reference) {
                continue;
            }
            const float distance = (candidate->Position() - origin).sqrMagnitude();
            // The strict comparison lets the first creep found win a tie, with grunts searched
            // before flying and bosses.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = candidate.get();
            }
        }
    }
    return nearest;
}

// Asked for the interface, as the towers' triggers ask the same creeps: the component's remembered cast then
// stays the same one. The first creep script that is a CreepScript is the first CreepScript; otherwise a
// CreepScript further on is looked for.
CreepScript* EnemyController::FindByCollider(const engine::Collider2D* collider) {
    if (collider == nullptr) {
        return nullptr;
    }
    const engine::GameObject& object = collider->gameObject();
    ICreepScript* creep = object.GetComponent<ICreepScript>();
    if (creep == nullptr) {
        return nullptr;
    }
    // An exact type match makes the static cast valid. A class derived from CreepScript fails this
    // test and takes the second lookup.
    if (typeid(*creep) == typeid(CreepScript)) {
        return static_cast<CreepScript*>(creep);
    }
    return object.GetComponent<CreepScript>();
}

} // namespace vyr
