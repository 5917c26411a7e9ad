#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"
#include "game/TowerData.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"
#include "lib/LambdaComparer.h"
#include "towers/TargetingType.h"
#include "towers/TowerFireState.h"
#include "towers/TowerVisuals.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Animator;
class Canvas;
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class RuntimeAnimatorController;
class SortingGroup;
class SpriteRenderer;
class Text;
class Transform;
} // namespace engine

namespace vyr {

class ICreepScript;
class SetTextCore;
class TowerCardState;
class TowerController;
class TowerLocationScript;
class TowerModuleCore;
class TowerSetup;

// A tower standing on a tower spot; pooled by the tower controller. It is bound to one active tower card,
// locks creeps in its range by the card's rule and fires pooled bullets at them on its attack timer. Its
// saved record is the value of the stage record's tower setup (spot name to tower).
class TowerBase final : public GameBehaviour {
public:
    using TowerData = vyr::TowerData;

    // Orders creeps for a card whose rule picks by the kinds it lists.
    struct CreepScriptPriorityComparer {
        const TowerSetup* towerSetup = nullptr;
        bool operator()(const ICreepScript* a, const ICreepScript* b) const;
    };
    using TargetIncludeFunc = bool (TowerBase::*)(const ICreepScript& creep) const;

    TowerBase();
    ~TowerBase() override;

    TowerData data;
    engine::Ref<TowerLocationScript> parent;

    // Component references set with the tower template; every one may be missing.
    engine::Ref<engine::CircleCollider2D> targeting;
    engine::Ref<engine::Transform> socketNozzle;
    engine::Ref<engine::Transform> towerTurning;
    engine::Ref<engine::Transform> towerTurret;
    engine::Ref<engine::Transform> towerBase;
    engine::Ref<TowerModuleCore> moduleTurret;
    engine::Ref<TowerModuleCore> moduleBase;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> turretAnimator;
    engine::Ref<engine::Animator> baseAnimator;
    engine::Ref<engine::Animator> gachaUpgradeNumberAnimator;
    std::shared_ptr<const engine::RuntimeAnimatorController> fallbackTurretAnimatorController;
    std::shared_ptr<const engine::RuntimeAnimatorController> fallbackBaseAnimatorController;
    engine::Ref<engine::SpriteRenderer> spriteIdle, spriteTop, spriteBase, spriteBaseTopGate,
        spriteBaseBottomGate, spriteExtension, spriteBackground, spriteHead, spriteWingLeft, spriteWingRight,
        spriteLevelUpgrade, spriteExtensionLevelUpgrade;
    engine::Ref<engine::Canvas> canvasLevel, canvasLevelIdle, canvasLevelUpgrade;
    engine::Ref<engine::Text> textLevel, textLevelIdle, textLevelPush, textLevelIdlePush;
    engine::Ref<engine::ParticleSystem> particlesHyperMode, particlesSwitchActive, particlesBarage,
        particlesEpic, particlesLegendary, gachaUpgradeParticle;
    engine::Ref<SetTextCore> gachaUpgradeNumberText;

    // Designer hooks.
    engine::DesignerEvent<> onPlaced, onChangeState, onFire, onReadyToFire, onMerge, onMergeInto, onLevelUp,
        onStartRouletteLevelUp, onEndRouletteLevelUp;

    // The candidate buffer shared by every tower; made by the first tower to initialise.
    static std::vector<ICreepScript*>& TargetBuffer();

    // The bound card. Binding another one swaps the card's look for this tower.
    const std::shared_ptr<TowerCardState>& card() const { return card_; }
    void SetCard(std::shared_ptr<TowerCardState> card);
    const TowerSetup* Setup() const;
    int CardID() const;
    TowerType Type() const;
    int Level() const;
    int ID() const { return data.id; }
    TowerFireState FireState() const { return fireState_; }
    void SetFireState(TowerFireState state);

    // Statistics: the bound card's, the damages grown by the merge level and the family's ally boon.
    virtual BigValue Damage() const;
    virtual float AttackInterval() const;
    virtual float Range() const;
    virtual float Splash() const;
    virtual BigValue DotDamage() const;
    virtual int DotSteps() const;
    virtual float DotInterval() const;
    virtual float Stun() const;
    virtual float Slow() const;
    virtual int Bounce() const;

    // The growth of damage over merge levels: multiplier^level, 1 at level 0 or below.
    static BigValue DamageGrowth(float multiplier, int level);

    // Binds the record and starts the tower on its spot; a tower restored from the save lands quietly.
    void Setup(const TowerData& record, bool isLoaded);
    // The tower's state back to a fresh spawn (run by the pool's initialisation).
    void ResetData();
    void UpdateTargetingAmount();
    void OnTypeChange();
    bool CanAutoMerge() const { return !isMergingInto && !isMerging && !dragged; }
    void HandleUpdate() override;
    // A new volley is due one interval of game time from now.
    void ResetAttackTimer();
    float TimeAttackCurrent() const { return timeAttackCurrent_; }

    // Candidates: creeps entering and leaving the range circle.
    void AddCandidate(ICreepScript& creep);
    void RemoveTarget(const ICreepScript* creep);
    std::span<const engine::Ref<ICreepScript>> TargetsLockedOn() const { return targetsLockedOn_; }
    const std::vector<ICreepScript*>& Candidates() const { return listTarget_; }
    // The fifth ordering: the creep with the most life first; no targeting rule picks it.
    int GetStrongestTargets(std::span<ICreepScript*> candidates) const;

    // Merging and level-ups.
    void Merge();
    void MergeInto(TowerBase* other);
    void Despawn();
    void LevelUp();
    void PushLevelUp(int add);
    void LevelUpByRoulette(int rouletteLevel);
    void RouletteBagLevelUp();
    void VisualizeGachaUpgrade();
    void ChangeGachaUpgradeNumber();
    void UpdateLevelNumber() { UpdateText(false); }
    void DebugLevelUp() { Merge(); }
    void SetUpgradeLayer();
    void UnsetUpgradeLayer();

    // Dragging and moving.
    void StartDragging();
    void StopDragging();
    void SetState(bool inStash);
    void MoveToOtherLocation();
    void SetDragged(bool value);
    void SetUpgrading(bool value);
    void SetMovingToNewPosition(bool value);

    // Looks.
    // The sprite a tower wears where its card brings no art.
    static constexpr const char* StandInSprite = "Tower";

    void ResetVisual();
    void SetVisuals();
    void UpdateText(bool shouldHide);
    void SetCanvasLevels(int orderGroup, int orderCanvas);
    int SortingPos() const;
    void UpdateSortingLayers();
    void FireSwitchActiveParticles();
    void FireUpgradedByRoulette();
    void UpdateTurretModules();
    void SetTurretAnimation();
    void UpdateBackground();
    bool HasAnimatedTurretCharge() const { return hasAnimatedTurretCharge_; }

    // State flags, read by the board, the drag input and the tutorial.
    bool dragged = false;
    bool rouletteUpgrading = false;
    bool movingToNewPosition = false;
    bool isMergingInto = false;
    bool isMerging = false;
    bool isInStash = false;
    bool wasTypeSwapped = false;
    bool updateScale = false;
    float turretRotationSpeed = 0.0f;
    float timeStart = 0.0f;
    engine::Vector3 positionStart;

protected:
    void OnInitialize() override;
    // The per-frame work runs while the game runs.
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool CanFireOn(const TowerLocationScript& spot) const;
    void UpdateFirePermissionSprites(bool canFire);
    // `game` is the controller as just read; answers whether it switched the particles' object (which
    // runs others' hooks).
    bool UpdateHyperMode(bool canFire, const IGameController* game);
    void HandleMovement();
    void StartAtSpot();
    // `cardRange` is the card's range when the frame has worked it out already, else null. Answers true
    // when it found no creep locked and none listed (so that none is locked after it either).
    bool UpdateTargets(const float* cardRange);
    // Lets go of the locked creeps that died, became protected or left the range; `need` is the number
    // of free slots, `packed` whether the locked ones still come first.
    void UpkeepLockedTargets(int& need, bool& packed);
    void FillFreeSlots(int need, bool packed, const float* cardRange);
    // The candidates the card's rule may lock, in its order, into the shared buffer; answers how many.
    std::size_t SortedCandidates(const TowerSetup& setup, TargetingType rule) const;
    // Answers the number of locked slots.
    int PackLockedTargets();
    bool IsLocked(const ICreepScript& creep) const;
    bool IsNotAffected(const ICreepScript& creep) const;
    void Turn();
    // `idle`: the frame's targeting found no creep locked, and nothing ran since that could lock one.
    void Attack(bool idle);
    bool HasLockedTarget() const;
    // Fires at every locked creep; answers whether a bullet left. Out of line, so that the idle attack
    // stays a short path.
    [[gnu::noinline]] bool FireVolley();
    // The firing tower's reload after a volley.
    [[gnu::noinline]] void AfterVolley();
    engine::Vector3 NozzlePosition() const;
    // GameSettings() as the context answers it, asked of the live controller itself.
    const vyr::GameSettings& Settings() const;
    BigValue GrowByLevel(float cardValue) const;
    const BigValue& CachedGrowth(float multiplier, int level) const;
    void SetSpriteActive(const engine::Ref<engine::SpriteRenderer>& sprite, bool active) const;
    engine::Routine RouletteLevelUpSequence();
    TowerModuleCore* MakeModule(const engine::Ref<TowerModuleCore>& templ, engine::Transform* under);
    void ReportMissingCard() const;

    std::shared_ptr<TowerCardState> card_;
    std::shared_ptr<const TowerVisuals> lazyVisuals_;
    std::vector<engine::Ref<ICreepScript>> targetsLockedOn_;
    std::vector<ICreepScript*> listTarget_;
    float sqrRange_ = 0.0f;
    float timeAttackCurrent_ = 1.0f;
    TowerFireState fireState_ = TowerFireState::Spawning;
    bool hasAnimatedTurretCharge_ = false;
    // The last DamageGrowth asked for: the power is a loop of multiplications, and damage is read every
    // frame by the tower and the automatic player while the level stays.
    mutable float growthMultiplier_ = 0.0f;
    mutable int growthLevel_ = -1;
    mutable BigValue growth_;
    // The last grown values (damage and damage over time take turns), by the bits of what they came from.
    struct GrownValue {
        std::uint32_t card = 0;
        std::uint32_t boon = 0;
        std::uint32_t multiplier = 0;
        int level = 0;
        bool set = false;
        BigValue value;
    };
    mutable std::array<GrownValue, 2> grown_{};
    mutable std::size_t nextGrown_ = 0;
};

} // namespace vyr
