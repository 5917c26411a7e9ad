#pragma once

#include "battle/EnemyDeathReason.h"
#include "battle/EnemyInfo.h"
#include "battle/PathPointScript.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/GameBehaviour.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"

#include <cstdint>
#include <vector>

namespace engine {
class CircleCollider2D;
class SortingGroup;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace vyr {

class AnimatedFillScript;

class AttacherScript;
class EnemyFluidScript;
class EnemyPool;
class LevelManagerScript;
class PathListScript;

// A creep walking its stage's path; pooled by kind in the enemy pools. Each spawn hands it a new State;
// the component itself lives from life to life.
class CreepScript final : public GameBehaviour {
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
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Where its hit numbers appear; the creep itself without one.
    engine::Ref<engine::Transform> DamageSocket;
    engine::Ref<EnemyFluidScript> fluid;
    // The body with its health fill, and the armour over it when the template has one.
    engine::Ref<AnimatedFillScript> fill;
    engine::Ref<AnimatedFillScript> fillArmor;
    engine::Ref<engine::SortingGroup> sortingGroup;
    // Its shape on the enemy layer, found by the overlap queries of splash hits.
    engine::Ref<engine::CircleCollider2D> collider;
    engine::Ref<EnemyPool> controller;
    // Kept across lives; the effects take themselves off.
    std::vector<engine::Ref<AttacherScript>> attachedList;

    // Inline and final: bullets and towers read a creep's position many times a frame.
    engine::Vector3 Position() const final { return transform().position(); }
    // Moves the transform (the collider follows it).
    void SetPosition(engine::Vector3 position) override;
    int ID() const { return state.ID; }
    bool IsDead() const { return state.isDead; }
    bool IsBoss() const { return state.isBoss; }
    TowerType Resistance() const { return state.resistance; }
    bool IsStunned() const { return state.timeStunCurrent > 0.0f; }
    bool IsSlowed() const { return state.timeSlowCurrent > 0.0f; }
    bool IsStunSlowCooldownActive() const { return state.slowStunResistanceCooldown > 0.0f; }
    // Towers neither target nor keep such creeps.
    bool IsProtected() const { return state.IsProtected(); }
    bool HasDotAttacher() const;
    PathListScript* Path() const { return state.path.get(); }
    const BigValue& Health() const { return state.lifeCurrent; }
    LevelManagerScript* levelManager() const;

    // The behaviour's initialisation with the pool as parent (a new life), then the pool link.
    using GameBehaviour::Initialize;
    void Initialize(EnemyPool& parent);
    // Per frame: the health display, then the walk. True when it has just left at the end of its path.
    bool HandleUpdateCreep();
    // A hit of `amount` of damage kind `type`; `resisted` tells whether armour or resistance reduced it.
    // A hit that reaches the remaining life kills; a hit on a dead creep does nothing.
    void Damage(const BigValue& amount, TowerType type, bool& resisted);
    void Damage(const BigValue& amount, TowerType type) {
        bool resisted = false;
        Damage(amount, type, resisted);
    }
    // Armour-piercing hits break the armour before they damage.
    void RemoveArmor();
    // Slows by the share `amount` for the game balance's slow length.
    void Slow(float amount);
    void Stun(float length);
    // Ends the life once; later calls do nothing.
    void Die(EnemyDeathReason reason);
    // Pays the bounty (once per life).
    void RewardPlayer();
    void AddAttacher(AttacherScript* attacher);
    void RemoveAttacher(AttacherScript* attacher);
    bool HasAttacher(AttacherScript* attacher);
    // `type` is the creep's resistance and neither AB nor AIR.
    bool CheckForResistance(TowerType type) const;
    void SetColorBase(const engine::Color& colour);
    void DonArmor();
    void SetArtBasic();
    EnemyInfo CreateEnemyInfo() const;
    bool UpdateMovement();
    bool MoveToNextPathPoint();
    bool MoveToPreviousPoint();

    // The bounty of a kill, before the board's money bonus is applied by RewardPlayer: the stage's base
    // reward grown by the invasion, a boss's multiplier, truncation while small and the money boost.
    struct BountyInputs {
        int rewardMoneyEnemyBase = 0;
        float exponentMoneyEnemy = 1.0f;
        int invasion = 0;
        bool isBoss = false;
        float exponentMoneyBoss = 1.0f;
        int multiplierWaveCount = 1;
        bool moneyBoost = false;
        float multiplierBonusMoney = 1.0f;
        float moneyBonus = 0.0f;
    };
    static BigValue ComputeBounty(const BountyInputs& in);

protected:
    void OnInitialize() override;

private:
    // None without a game controller or its art settings.
    const vyr::ArtSettings* Art() const;
    bool TakesSlowOrStun() const;
    void ProtectBoss();
    engine::Routine ReturnToPool(std::uint32_t life);
    void ApplySortingLayer();
    void ShowDamage(const BigValue& amount, TowerType type, bool resisted);
    void Splash();

    // Counts lives, so a return sequence of an earlier life never touches a later one.
    std::uint32_t life_ = 0;
    bool deathHandled_ = false;
    engine::Coroutine returning_;
};

} // namespace vyr
