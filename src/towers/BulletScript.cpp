/*
 * Carries a hit from a tower to a creep. Fire copies the numbers and starts the clock;
 * HandleUpdate then moves the bullet each frame and, on arrival, calls DealDamage and gives the
 * bullet back to its pool. Derived bullets override DealDamage to leave an attacher first, through
 * SpawnAttacher or AttachDot, and can still reuse the base hit. HitCreep applies damage, slow and
 * stun and may call Bounce, which fires another bullet from the same pool.
 */
#include "towers/BulletScript.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ICreepScript.h"
#include "game/IEnemyController.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/IStageScript.h"
#include "services/AudioController.h"
#include "towers/AttacherController.h"
#include "towers/AttacherManager.h"
#include "towers/AttacherScript.h"
#include "towers/BulletController.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <cmath>

namespace vyr {

BulletScript::BulletScript() {
    // Makes the name known to Invoke, which BulletLightning uses for its delayed return.
    RegisterInvokable("Deactivate", &BulletScript::Deactivate);
}

void BulletScript::Fire(const TowerSetup* towerDefinition, int towerLevel, engine::Vector3 start,
                        engine::Vector3 scale, ICreepScript& creep, const BigValue& hitDamage,
                        float hitSplash, const BigValue& hitDotDamage, int hitDotSteps, float hitDotInterval,
                        float hitStun, float hitSlow, int bounces, int direction) {
    definition = towerDefinition;
    level = towerLevel;
    target = creep;
    damage = hitDamage;
    splash = hitSplash;
    dotDamage = hitDotDamage;
    dotSteps = hitDotSteps;
    dotInterval = hitDotInterval;
    stun = hitStun;
    slow = hitSlow;
    bounce = bounces;
    startTime = static_cast<float>(engine::Time::time());
    startPosition = start;
    SetPosition(start);
    // Any nonzero direction is kept as given, so a ricochet passes its own on and only a first
    // shot with 0 draws one.
    bounceDirection = direction != 0 ? direction : (engine::Random::Range(-50, 50) <= 0 ? -1 : 1);
    distance = engine::Vector3::Distance(start, creep.Position());
    scaleStart = scale;
    gameObject().SetActive(true);
}

void BulletScript::Initialize(BulletController& parent) {
    GameBehaviour::Initialize(parent);
    controller = parent;
}

void BulletScript::OnInitialize() {
    gameObject().SetLayer(IGameController::layerProjectiles);
}

// A bullet that was never given a pool is only hidden.
void BulletScript::Deactivate() {
    if (controller) {
        controller->Deactivate(*this, true);
    } else {
        gameObject().SetActive(false);
    }
}

void BulletScript::SetVisual(const std::string&) {}

void BulletScript::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

bool BulletScript::TargetAlive() const {
    const ICreepScript* creep = target.get();
    return creep != nullptr && creep->gameObject().activeInHierarchy();
}

float BulletScript::FlightFraction() const {
    const float elapsed = static_cast<float>(engine::Time::time()) - startTime;
    // The distance is fixed at firing, so a moving creep doesn't change the flight time: 10 units
    // at speed 5 give 0.5 after one second and arrival after two. A zero distance counts as
    // arrived, which also avoids the division.
    return distance > 0.0f ? elapsed * MovementSpeed / distance : 1.0f;
}

void BulletScript::HandleUpdate() {
    // The target is read once: nothing between these checks can destroy or hide it.
    const ICreepScript* creep = target.get();
    // A hold freezes only a bullet that still has a target; one without goes back to the pool even
    // then.
    if (creep != nullptr && gameController && gameController->GameOnHoldOrTutorial()) {
        return;
    }
    // A creep that is gone or hidden ends the flight without a hit.
    if (creep == nullptr || !creep->gameObject().activeInHierarchy()) {
        Deactivate();
        return;
    }
    const float fraqJourney = FlightFraction();
    HandleMovement(fraqJourney, creep->Position());
    if (fraqJourney < 1.0f) {
        return;
    }
    // The hit comes first: it still needs this bullet's target and numbers, and a ricochet takes a
    // bullet from the same pool, which must not be this one.
    DealDamage();
    Deactivate();
}

void BulletScript::TurnToward(engine::Vector3 point) {
    const engine::Vector3 from = Position();
    // The 90 degrees make up the zero direction: a point straight above gives 0, one to the right
    // gives -90.
    const float degrees = std::atan2(point.y - from.y, point.x - from.x) * engine::Mathf::Rad2Deg - 90.0f;
    transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// ---- hits ----

void BulletScript::DealDamage() {
    if (ICreepScript* creep = target.get()) {
        HitCreep(*creep, true);
    }
}

void BulletScript::DealDamageTo(ICreepScript& creep) {
    const ICreepScript* main = target.get();
    // Compared by ID, so an area hit that includes the bullet's own target still treats it as the
    // main one.
    HitCreep(creep, main != nullptr && main->ID() == creep.ID());
}

void BulletScript::HitCreep(ICreepScript& creep, bool mainTarget) {
    if (definition != nullptr && definition->armorPiercing) {
        // Armor goes before the damage is dealt, so this very hit already meets the creep without
        // it.
        creep.RemoveArmor();
    }
    bool resisted = false;
    creep.Damage(damage, Type, resisted);
    // A resisted hit brings no slow or stun, but it can still bounce below.
    if (!resisted) {
        HandleSpecialDamage(creep);
    }
    if (bounce > 0) {
        Bounce();
    }
    // Limited to the main target, so hits on other creeps raise no event and play no sound.
    if (mainTarget) {
        onHitTarget.Invoke(creep.Position());
        if (const AudioController* audio = audioController()) {
            audio->PlayBulletHitSound(Type, resisted);
        }
    }
}

void BulletScript::HandleSpecialDamage(ICreepScript& creep) {
    if (slow != 0.0f) {
        creep.Slow(slow);
    }
    if (stun > 0.0f) {
        creep.Stun(stun);
    }
}

void BulletScript::SetAttacherSettings(AttacherScript&) {}

void BulletScript::Bounce() {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    IEnemyController* enemies = manager != nullptr ? manager->enemies.context() : nullptr;
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    ICreepScript* from = target.get();
    if (enemies == nullptr || from == nullptr || !controller ||
        (stage != nullptr && stage->IsBossWave(stage->state.wave)) || enemies->ActiveCount() < 2) {
        return;
    }
    ICreepScript* next = enemies->GetNextRicochetTarget(definition, *from, bounceDirection);
    if (next == nullptr) {
        return;
    }
    BulletController& pool = *controller;
    BulletScript* bullet = pool.Spawn();
    if (bullet == nullptr) {
        return;
    }
    // The count falls by one per bullet: with the base DealDamage, a bullet fired with 2 leads to
    // at most three hits, the last by a bullet with 0. Damage is passed on undiminished.
    bullet->Fire(definition, level, Position(), {1.0f, 1.0f, 1.0f}, *next, damage, splash, dotDamage,
                 dotSteps, dotInterval, stun, slow, bounce - 1, bounceDirection);
    bullet->Initialize(pool);
}

std::span<ICreepScript* const> BulletScript::CreepBuffer() const {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    return manager != nullptr ? manager->CreepBuffer() : std::span<ICreepScript* const>();
}

int BulletScript::GetCreepsInCircle() const {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    if (manager == nullptr) {
        return 0;
    }
    // The search uses x and y only, with `splash` as the radius; the count goes with the span from
    // CreepBuffer.
    const engine::Vector3 at = Position();
    return manager->GetCreepsInCircle({at.x, at.y}, splash);
}

// ---- attachers ----

AttacherScript* BulletScript::GetAttacher() const {
    const ICreepScript* creep = target.get();
    if (creep == nullptr || definition == nullptr) {
        return nullptr;
    }
    for (const Attacher& entry : definition->attachers) {
        // The first entry that fits wins, and the minimum must lie strictly below the level: 0
        // fits from level 1. With minimums 0 and 5 in that order, level 6 still gets the first
        // entry.
        if (entry.levelMinimum < level) {
            // A boss without a prefab of its own gets the ordinary one.
            return creep->IsBoss() && entry.attacherBossPrefab ? entry.attacherBossPrefab.get()
                                                               : entry.attacherPrefab.get();
        }
    }
    return nullptr;
}

AttacherScript* BulletScript::SpawnFrom(AttacherScript& templ, AttacherController*& pool) {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    // Handed back through `pool` because the caller must pass it to Initialize once the attacher
    // is filled in.
    pool = manager != nullptr && manager->attachers ? manager->attachers->GetPrefabPool(templ) : nullptr;
    AttacherScript* attacher = pool != nullptr ? pool->Spawn() : nullptr;
    if (attacher != nullptr) {
        attacher->Reset();
    }
    return attacher;
}

void BulletScript::SpawnAttacher() {
    AttacherScript* templ = GetAttacher();
    if (templ == nullptr) {
        return;
    }
    AttacherController* pool = nullptr;
    AttacherScript* attacher = SpawnFrom(*templ, pool);
    if (attacher == nullptr) {
        return;
    }
    // Everything is filled in before Initialize, so the attacher's initialisation can read it.
    // SetAttacherSettings comes after slow and stun, which lets an override replace them.
    attacher->target = target;
    if (const ICreepScript* creep = target.get()) {
        attacher->SetPosition(creep->Position());
    }
    attacher->slow = slow;
    attacher->stun = stun;
    SetAttacherSettings(*attacher);
    attacher->Initialize(*pool);
}

void BulletScript::MarkAndHit() {
    SpawnAttacher();
    BulletScript::DealDamage();
}

AttacherScript* BulletScript::AttachDot(AttacherScript& templ, ICreepScript* creep, const BigValue& total) {
    AttacherController* pool = nullptr;
    AttacherScript* dot = SpawnFrom(templ, pool);
    if (dot == nullptr) {
        return nullptr;
    }
    // A null creep makes a ground effect: it belongs to no creep but is still placed where the
    // bullet's target stands.
    dot->target = creep;
    const ICreepScript* at = creep != nullptr ? creep : target.get();
    if (at != nullptr) {
        dot->SetPosition(at->Position());
    }
    dot->damage = total;
    dot->dotInterval = dotInterval;
    dot->dotSteps = dotSteps;
    dot->Initialize(*pool);
    return dot;
}

} // namespace vyr
