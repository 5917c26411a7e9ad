#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"
#include "game/PathPointScript.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"

namespace vyr {

class AttacherScript;
class PathListScript;

// A creep as the subsystems below the battle see it: the record of its life, read inline by the towers
// and bullets many times a frame, and the calls their hits make on it. CreepScript of battle/ derives
// from it and implements the calls.
class ICreepScript : public GameBehaviour {
public:
    // The run-time record of one life; never saved.
    struct State {
        int ID = -1;
        engine::Ref<PathListScript> path;
        // The point at the start of the current segment; -1 before the first step.
        int pointCurrent = -1;
        int positionEnd = 1;
        bool isBoss = false;
        // For a boss: its wave's creep count, which scales its bounty.
        int multiplierWaveCount = 1;
        BigValue lifeCurrent;
        BigValue lifeMaximum;
        float timeSlowCurrent = -1.0f;
        float slowAmount = 0.0f;
        float timeStunCurrent = -1.0f;
        // World units walked into the current segment.
        float distanceTraveled = 0.0f;
        float lengthJourney = -1.0f;
        // Slows and stuns are ignored while it is above 0.
        float slowStunResistanceCooldown = -1.0f;
        TowerType resistance = TowerType::NONE;
        engine::Color colourCreep = engine::Color::black();
        bool isDead = false;
        // Its death was handled: no bounty after this.
        bool hasRewarded = false;
        bool hasArmor = false;
        bool isFlying = false;
        engine::Ref<PathPointScript> pathPoint;

        // Progress along the path: each finished segment counts 100 units.
        float totalDistanceTraveled() const {
            return distanceTraveled + 100.0f * static_cast<float>(pointCurrent);
        }
        // No path point yet, or a point that marks its segment protected. Inline: towers and bullets ask
        // it of every creep they hold, every frame.
        bool IsProtected() const {
            const PathPointScript* point = pathPoint.get();
            return point == nullptr || point->protectedPath;
        }
        // The enemy layer of the path point; the default layer without one.
        int CurrentSortingLayer() const;
        // lifeCurrent / lifeMaximum.
        float GetLifePercentage() const;
        // The current segment's length; 0 without a path or before the first step.
        float GetPathDistance() const;
        engine::Vector3 GetBezierPosition(float t) const;
    };

    State state;

    // Inline and final: bullets and towers read a creep's position many times a frame.
    engine::Vector3 Position() const final { return transform().position(); }
    int ID() const { return state.ID; }
    bool IsDead() const { return state.isDead; }
    bool IsBoss() const { return state.isBoss; }
    TowerType Resistance() const { return state.resistance; }
    bool IsStunned() const { return state.timeStunCurrent > 0.0f; }
    bool IsSlowed() const { return state.timeSlowCurrent > 0.0f; }
    bool IsStunSlowCooldownActive() const { return state.slowStunResistanceCooldown > 0.0f; }
    // Towers neither target nor keep such creeps.
    bool IsProtected() const { return state.IsProtected(); }
    const BigValue& Health() const { return state.lifeCurrent; }

    virtual bool HasDotAttacher() const = 0;
    // A hit of `amount` of damage kind `type`; `resisted` tells whether armour or resistance reduced it.
    // A hit that reaches the remaining life kills; a hit on a dead creep does nothing.
    virtual void Damage(const BigValue& amount, TowerType type, bool& resisted) = 0;
    void Damage(const BigValue& amount, TowerType type) {
        bool resisted = false;
        Damage(amount, type, resisted);
    }
    // Armour-piercing hits break the armour before they damage.
    virtual void RemoveArmor() = 0;
    // Slows by the share `amount` for the game balance's slow length.
    virtual void Slow(float amount) = 0;
    virtual void Stun(float length) = 0;
    virtual void AddAttacher(AttacherScript* attacher) = 0;
    virtual void RemoveAttacher(AttacherScript* attacher) = 0;
    virtual bool HasAttacher(AttacherScript* attacher) = 0;
};

} // namespace vyr
