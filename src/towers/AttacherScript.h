#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"

#include <cstdint>
#include <span>

namespace vyr {

class AttacherController;
class ICreepScript;

// A timed effect a bullet leaves on a creep or on the ground; pooled per template. The base is a
// marker that follows its creep for its life time.
class AttacherScript : public GameBehaviour {
public:
    // The kind an attacher reports; the creep's stacking rule compares it.
    enum class AttacherType : std::int32_t {
        None = 0,
        STC = 1,
        DOT = 2,
        Slow = 3,
        Splash = 4,
        SplashMortar = 5,
        DOTInfest = 6,
        DOTPool = 7,
        SlowDOT = 8,
    };

    // The tower kind of the effect.
    TowerType type = TowerType::NONE;
    // The kind of the damage numbers and of the creep's resistance; NONE means `type`.
    TowerType visualType = TowerType::NONE;
    // The creep carrying it; none for ground effects.
    engine::Ref<ICreepScript> target;
    // Outlives its creep.
    bool canDetach = false;
    float timeLife = 0.5f;
    float timeRemaining = 0.25f;
    BigValue damage;
    float dotInterval = 0.0f;
    int dotSteps = 0;
    float splash = 0.0f;
    float stun = 0.0f;
    float slow = 0.0f;
    engine::Ref<AttacherController> controller;

    virtual AttacherType attacherType() const { return AttacherType::None; }
    using GameBehaviour::Initialize;
    // Binds the effect to its pool, initialises it under the pool and shows it.
    virtual void Initialize(AttacherController& parent);
    virtual void Reset() { timeRemaining = timeLife; }
    // Ends the effect: it leaves its creep (and every creep it was registered on) and returns to its pool.
    virtual void Deactive();
    // Leaves the creep, when detachable.
    void Detach();
    // Registered on a creep that is not its target (a ground pool on the creep it was dropped for); the
    // registration ends with the effect.
    void RegisterOn(ICreepScript& creep);
    // The creeps within `splash`, in the level manager's buffer.
    int GetCreepsInCircle() const;
    std::span<ICreepScript* const> CreepBuffer() const;
    TowerType DamageKind() const { return visualType == TowerType::NONE ? type : visualType; }

protected:
    void OnInitialize() override {}
    void Update() override;
    // One frame; false once the effect has ended.
    virtual bool UpdateEffect();
    virtual void HandleUpdateTime();
    // Follows the creep; false when the frame stops here (on hold with a creep, or ended with it).
    bool FollowTarget();
    // A damage-over-time effect of the template on the creep with this effect's damage, interval and
    // steps, placed at `at` and started; null without a pool for it.
    AttacherScript* SpawnDotOn(AttacherScript& templ, ICreepScript& creep, engine::Vector3 at) const;
    // The creep's object is still in play.
    bool TargetActive() const;
    bool OnHold() const;

private:
    engine::Ref<ICreepScript> registeredOn_;
};

} // namespace vyr
