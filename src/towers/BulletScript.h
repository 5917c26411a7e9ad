#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

namespace vyr {

class AttacherController;
class AttacherScript;
class BulletController;
class ICreepScript;
class TowerSetup;

// A bullet carrying one tower's volley to one creep; pooled by kind. It copies the tower's statistics
// when fired and reads nothing from the tower afterwards.
class BulletScript : public GameBehaviour {
public:
    BulletScript();

    engine::Vector3 startPosition;
    engine::Ref<ICreepScript> target;
    BigValue damage;
    float splash = 0.0f;
    BigValue dotDamage;
    int dotSteps = 0;
    float dotInterval = 0.0f;
    float stun = 0.0f;
    float slow = 0.0f;
    int bounce = 0;
    int bounceDirection = 1;
    float startTime = 0.0f;
    float distance = 0.0f;
    // Set with the template.
    float MovementSpeed = 5.0f;
    TowerType Type = TowerType::NONE;
    engine::DesignerEvent<engine::Vector3> onHitTarget;
    int level = 0;
    engine::Ref<BulletController> controller;
    const TowerSetup* definition = nullptr;
    engine::Vector3 scaleStart{1.0f, 1.0f, 1.0f};

    // Starts a flight at the target; a direction of 0 draws one.
    virtual void Fire(const TowerSetup* towerDefinition, int towerLevel, engine::Vector3 start,
                      engine::Vector3 scale, ICreepScript& creep, const BigValue& hitDamage, float hitSplash,
                      const BigValue& hitDotDamage, int hitDotSteps, float hitDotInterval, float hitStun,
                      float hitSlow, int bounces, int direction);
    using GameBehaviour::Initialize;
    // The initialisation with the pool as parent; follows Fire.
    void Initialize(BulletController& parent);
    // Back to the pool, hidden.
    void Deactivate();
    virtual void SetVisual(const std::string& mesh);
    // A bullet is placed by its transform alone, which its flight sets directly.
    void SetPosition(engine::Vector3 position) final;
    void HandleUpdate() override;

    // The creeps of the hit area, in the level manager's buffer.
    std::span<ICreepScript* const> CreepBuffer() const;
    int GetCreepsInCircle() const;
    // The card's effect template for this bullet's level and target; null when none applies.
    AttacherScript* GetAttacher() const;

protected:
    void OnInitialize() override;
    void Update() override { HandleUpdate(); }

    // Moves the bullet along its straight flight toward `toward`, the target's position now. Inline and
    // not virtual: every bullet in flight runs it each frame.
    void HandleMovement(float fraqJourney, engine::Vector3 toward) {
        // Clamped once; the transform is read once (SetPosition is final, so nothing else places a bullet).
        const float t = std::clamp(fraqJourney, 0.0f, 1.0f);
        engine::Transform& placement = transform();
        placement.SetPosition(engine::Vector3::LerpUnclamped(startPosition, toward, t));
        // From a scale of exactly one the lerp gives exactly one for every t but NaN: most bullets start so.
        constexpr engine::Vector3 one{1.0f, 1.0f, 1.0f};
        if (std::memcmp(&scaleStart, &one, sizeof one) == 0 && !std::isnan(t)) {
            placement.SetLocalScale(one);
        } else {
            placement.SetLocalScale(engine::Vector3::LerpUnclamped(scaleStart, one, t));
        }
    }
    // The kind's hit on arrival.
    virtual void DealDamage();
    // The hit on one creep; the main target when it is the bullet's own.
    void DealDamageTo(ICreepScript& creep);
    virtual void HitCreep(ICreepScript& creep, bool mainTarget);
    virtual void HandleSpecialDamage(ICreepScript& creep);
    virtual void SetAttacherSettings(AttacherScript& attacher);
    virtual void Bounce();

    // The common effect of a hit: the card's attacher on the target.
    void SpawnAttacher();
    // The markers' hit: the card's attacher, then the hit on the target.
    void MarkAndHit();
    // A damage-over-time effect of the template on the creep, filled with this bullet's numbers.
    AttacherScript* AttachDot(AttacherScript& templ, ICreepScript* creep, const BigValue& total);
    // An attacher of the template's pool, reset, as the requested class; null when it is of another class.
    template <class A>
    A* SpawnAttacherFor(AttacherScript& templ, AttacherController*& pool);
    AttacherScript* SpawnFrom(AttacherScript& templ, AttacherController*& pool);
    // Turns about the depth axis toward a point.
    void TurnToward(engine::Vector3 point);
    float FlightFraction() const;
    bool TargetAlive() const;
};

template <class A>
A* BulletScript::SpawnAttacherFor(AttacherScript& templ, AttacherController*& pool) {
    if (dynamic_cast<A*>(&templ) == nullptr) {
        return nullptr;
    }
    return static_cast<A*>(SpawnFrom(templ, pool));
}

} // namespace vyr
