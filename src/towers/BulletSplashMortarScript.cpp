/*
 * Flies a shell from its start to the place its target was last seen, then deals the area damage
 * and retires. Fire seeds lastTargetPosition and HandleUpdate refreshes it while the target lives.
 * Movement and turning both read that position, so a target that dies in flight leaves a fixed
 * landing point.
 */
#include "towers/BulletSplashMortarScript.h"

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"

namespace vyr {

void BulletSplashMortarScript::Fire(const TowerSetup* towerDefinition, int towerLevel, engine::Vector3 start,
                                    engine::Vector3 scale, ICreepScript& creep, const BigValue& hitDamage,
                                    float hitSplash, const BigValue& hitDotDamage, int hitDotSteps,
                                    float hitDotInterval, float hitStun, float hitSlow, int bounces,
                                    int direction) {
    BulletSplashScript::Fire(towerDefinition, towerLevel, start, scale, creep, hitDamage, hitSplash,
                             hitDotDamage, hitDotSteps, hitDotInterval, hitStun, hitSlow, bounces, direction);
    if (TargetAlive()) {
        lastTargetPosition = target->Position();
    }
    transform().SetLocalScale(scale);
    TurnToward(lastTargetPosition);
}

void BulletSplashMortarScript::OnInitialize() {
    BulletSplashScript::OnInitialize();
    onSetLevel.Invoke(level);
}

void BulletSplashMortarScript::SetVisual(const std::string& mesh) {
    if (bullet) {
        bullet->sprite = mesh;
    }
}

void BulletSplashMortarScript::HandleUpdate() {
    // A hold freezes the shell only while target is set; with an empty reference it flies on.
    if (target && gameController && gameController->GameOnHoldOrTutorial()) {
        return;
    }
    const float fraqJourney = FlightFraction();
    if (TargetAlive()) {
        lastTargetPosition = target->Position();
    }
    MoveAlongCurve(fraqJourney);
    TurnToward(lastTargetPosition);
    if (fraqJourney < 1.0f) {
        return;
    }
    DealDamage();
    Deactivate();
}

void BulletSplashMortarScript::MoveAlongCurve(float fraqJourney) {
    const float a = movementCurve.Evaluate(fraqJourney);
    // One curve value drives scale and position together: at 0.5, a shell that started at scale 3
    // has scale 2 and is halfway to the landing point.
    transform().SetLocalScale(engine::Vector3::Lerp(scaleStart, {1.0f, 1.0f, 1.0f}, a));
    SetPosition(engine::Vector3::Lerp(startPosition, lastTargetPosition, a));
}

} // namespace vyr
