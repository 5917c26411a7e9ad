#pragma once

#include "battle/EnemyDeathReason.h"
#include "battle/EnemyInfo.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "game/ICreepScript.h"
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
class CreepScript final : public ICreepScript {
public:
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

    // Moves the transform (the collider follows it).
    void SetPosition(engine::Vector3 position) override;
    bool HasDotAttacher() const override;
    PathListScript* Path() const { return state.path.get(); }
    LevelManagerScript* levelManager() const;

    // The behaviour's initialisation with the pool as parent (a new life), then the pool link.
    using GameBehaviour::Initialize;
    void Initialize(EnemyPool& parent);
    // Per frame: the health display, then the walk. True when it has just left at the end of its path.
    bool HandleUpdateCreep();
    void Damage(const BigValue& amount, TowerType type, bool& resisted) override;
    using ICreepScript::Damage;
    void RemoveArmor() override;
    void Slow(float amount) override;
    void Stun(float length) override;
    // Ends the life once; later calls do nothing.
    void Die(EnemyDeathReason reason);
    // Pays the bounty (once per life).
    void RewardPlayer();
    void AddAttacher(AttacherScript* attacher) override;
    void RemoveAttacher(AttacherScript* attacher) override;
    bool HasAttacher(AttacherScript* attacher) override;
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
