/*
 * Runs a tower from its setup through aiming, firing, moving and merging to its return to the
 * pool. The shared card supplies the base statistics and the tower's own data holds its level;
 * damage combines the two. While the game runs, Update calls HandleUpdate, which stops early for a
 * tower that is moving, merging into another, on hold or in the stash, and otherwise chooses
 * targets, turns and attacks once the timer has passed. Fire states reach the base and turret
 * modules through SetFireState, and size changes wait for LateUpdate.
 */
#include "towers/TowerBase.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/CardData.h"
#include "game/GameSettings.h"
#include "game/IBoonController.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "game/ITopUI.h"
#include "lib/SetTextCore.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "towers/CardState.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerModuleCore.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vyr {

namespace {
constexpr const char* MissingDefinition = "CANNOT GET DEFINITION OF TOWER";
// Set every frame: hashed once.
const int IsActiveFlag = engine::Animator::StringToHash("IsActive");
} // namespace

// The names must match the strings passed to Invoke in Setup, OnTypeChange, Merge and MergeInto,
// which is how the delayed steps are found.
TowerBase::TowerBase() {
    RegisterInvokable("LevelUp", &TowerBase::LevelUp);
    RegisterInvokable("Despawn", &TowerBase::Despawn);
    RegisterInvokable("ResetVisual", &TowerBase::ResetVisual);
}

TowerBase::~TowerBase() = default;

// One buffer serves every tower, so its contents must not be relied on after another tower has
// used it.
std::vector<ICreepScript*>& TowerBase::TargetBuffer() {
    static std::vector<ICreepScript*> buffer;
    return buffer;
}

void TowerBase::SetCard(std::shared_ptr<TowerCardState> newCard) {
    // Setting the same card again changes nothing, which keeps its prefab from being released and
    // fetched anew.
    if (newCard == card_) {
        return;
    }
    // The old setup has to be released while card_ still points to it, because Setup() reads
    // card_. A null card does this half only, which is how Despawn and OnDestroy give the prefab
    // back.
    if (const TowerSetup* old = Setup()) {
        old->lazyPhases.ReleasePrefab(this);
    }
    lazyVisuals_.reset();
    card_ = std::move(newCard);
    if (const TowerSetup* setup = Setup()) {
        lazyVisuals_ = setup->lazyPhases.GetPrefab(this);
    }
}

const TowerSetup* TowerBase::Setup() const {
    return card_ ? card_->towerSetup : nullptr;
}

int TowerBase::CardID() const {
    const TowerSetup* setup = Setup();
    return setup ? setup->ID() : -1;
}

TowerType TowerBase::Type() const {
    return card_ ? card_->towerType : TowerType::NONE;
}

int TowerBase::Level() const {
    return data.level;
}

void TowerBase::SetFireState(TowerFireState state) {
    // A repeated state is not passed on. Setup and OnTypeChange therefore write Spawning into the
    // field directly, so that the state they set next always counts as a change.
    if (state == fireState_) {
        return;
    }
    // Stored before the modules are told, so a module that asks the tower back sees the new state.
    fireState_ = state;
    if (moduleBase) {
        moduleBase->OnTowerFireStateChange(state);
    }
    if (moduleTurret) {
        moduleTurret->OnTowerFireStateChange(state);
    }
}

void TowerBase::ReportMissingCard() const {
    engine::Debug::Log(MissingDefinition, this);
}

const vyr::GameSettings& TowerBase::Settings() const {
    const IGameController* game = gameController.context();
    return game != nullptr ? game->GameSettings() : GameSettings();
}

BigValue TowerBase::GrowByLevel(float cardValue) const {
    // The handles are read once: nothing here can replace them.
    const IGameController* game = gameController.context();
    const IBoonController* boons = game != nullptr ? game->boonController.context() : nullptr;
    const float boon = boons != nullptr ? boons->GetTowerDamageMultiplier(Type()) : 1.0f;
    const float growth = game != nullptr ? game->GameSettings().multiplierDamageTower() : 1.0f;
    const int level = Level();
    const auto card = std::bit_cast<std::uint32_t>(cardValue);
    const auto boonBits = std::bit_cast<std::uint32_t>(boon);
    const auto growthBits = std::bit_cast<std::uint32_t>(growth);
    for (const GrownValue& entry : grown_) {
        // The set flag keeps an entry that was never filled from matching by its initial fields.
        if (entry.set && entry.card == card && entry.boon == boonBits && entry.multiplier == growthBits &&
            entry.level == level) {
            return entry.value;
        }
    }
    // Entries are replaced in rotation, so the one filled longest ago gives way.
    GrownValue& entry = grown_[nextGrown_];
    nextGrown_ = (nextGrown_ + 1) % grown_.size();
    entry = {card,
             boonBits,
             growthBits,
             level,
             true,
             BigValue(static_cast<double>(cardValue) * static_cast<double>(boon)) *
                 CachedGrowth(growth, level)};
    return entry.value;
}

// Keeps only the latest power, which direct damage and damage over time can share because both use
// the same growth and level. The reference points at the member, so a later call with other
// arguments changes what it reads.
const BigValue& TowerBase::CachedGrowth(float multiplier, int level) const {
    // Compared by bits, so that a NaN multiplier is not worked out again on every call either.
    if (level != growthLevel_ ||
        std::bit_cast<std::uint32_t>(multiplier) != std::bit_cast<std::uint32_t>(growthMultiplier_)) {
        growth_ = DamageGrowth(multiplier, level);
        growthMultiplier_ = multiplier;
        growthLevel_ = level;
    }
    return growth_;
}

BigValue TowerBase::DamageGrowth(float multiplier, int level) {
    // Level 1 already multiplies once: with a multiplier of 2, level 1 gives 2 and level 3 gives
    // 8. Levels of 0 or below give 1.
    return level > 0 ? BigValue::Pow(BigValue(static_cast<double>(multiplier)), level) : BigValue(1.0);
}

BigValue TowerBase::Damage() const {
    if (!card_) {
        ReportMissingCard();
        return BigValue();
    }
    return GrowByLevel(card_->Damage());
}

BigValue TowerBase::DotDamage() const {
    if (!card_) {
        ReportMissingCard();
        return BigValue();
    }
    return GrowByLevel(card_->DotDamage());
}

// The card's plain interval; the game-wide factor and the speed bonus are applied in
// ResetAttackTimer.
float TowerBase::AttackInterval() const {
    if (!card_) {
        ReportMissingCard();
        return 0.0f;
    }
    return card_->Speed();
}

float TowerBase::Range() const {
    if (!card_) {
        ReportMissingCard();
        return 0.0f;
    }
    const float minimum = gameController ? Settings().towerMinimumRange : 0.0f;
    // Short ranges are raised to the game's minimum: a card range of 2 with a minimum of 3 gives
    // 3. Without a controller the floor is 0.
    return std::max(card_->Range(), minimum);
}

float TowerBase::Splash() const {
    if (!card_) {
        ReportMissingCard();
        return 0.0f;
    }
    return card_->Splash();
}

// Unlike most of the statistics here, this one and DotInterval answer 0 for a missing card without
// logging it.
int TowerBase::DotSteps() const {
    return card_ ? card_->DotSteps() : 0;
}

float TowerBase::DotInterval() const {
    return card_ ? card_->DotInterval() : 0.0f;
}

float TowerBase::Stun() const {
    if (!card_) {
        ReportMissingCard();
        return 0.0f;
    }
    return card_->Stun();
}

float TowerBase::Slow() const {
    if (!card_) {
        ReportMissingCard();
        return 0.0f;
    }
    return card_->Slow();
}

int TowerBase::Bounce() const {
    if (!card_) {
        ReportMissingCard();
        return 0;
    }
    return card_->Bounce();
}

void TowerBase::OnInitialize() {
    std::vector<ICreepScript*>& buffer = TargetBuffer();
    // The buffer is shared, so the first tower to initialise sizes it and later ones find it
    // filled.
    if (buffer.empty()) {
        const int maximum = gameController ? GameSettings().maximumWaveEnemyCount() : 30;
        // Five places beyond the largest wave, so 30 creeps give 35. A negative maximum is raised
        // to 0 before the cast, which would otherwise turn it into a huge size.
        buffer.resize(static_cast<std::size_t>(std::max(0, maximum) + 5));
    }
    ResetData();
    if (particlesHyperMode) {
        particlesHyperMode->gameObject().SetActive(false);
    }
}

void TowerBase::ResetData() {
    data.level = 1;
    // Empties the locks but keeps their number, which UpdateTargetingAmount sets from the card.
    std::fill(targetsLockedOn_.begin(), targetsLockedOn_.end(), nullptr);
    dragged = false;
    rouletteUpgrading = false;
    movingToNewPosition = false;
    UpdateSortingLayers();
    listTarget_.clear();
    UpdateText(true);
    ResetAttackTimer();
}

void TowerBase::UpdateTargetingAmount() {
    // A tower has at least one slot, even without a card or with a target count of 0. Assigning
    // also drops the present locks.
    const int slots = card_ ? std::max(1, card_->Stats().targetCount) : 1;
    targetsLockedOn_.assign(static_cast<std::size_t>(slots), nullptr);
}

void TowerBase::StartAtSpot() {
    // Goes through SetFireState, unlike in Setup, so the modules hear of Spawning as well unless
    // the tower was already in it.
    SetFireState(TowerFireState::Spawning);
    SetFireState(isInStash ? TowerFireState::InStash : TowerFireState::Charging);
}

void TowerBase::Setup(const TowerData& record, bool isLoaded) {
    data = record;
    if (sortingGroup) {
        sortingGroup->SetSortingOrder(0);
    }
    // Only raises the flag, so that the fire state below is right for the stash and SetState then
    // sees no change. A flag left over from an earlier stash spot is cleared by SetState, which
    // then also raises the change event and starts charging.
    if (parent && parent->isStash) {
        isInStash = true;
    }
    SetVisuals();
    UpdateTurretModules();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    UpdateSortingLayers();
    UpdateText(true);
    fireState_ = TowerFireState::Spawning;
    SetFireState(isInStash ? TowerFireState::InStash : TowerFireState::Charging);
    SetState(parent && parent->isStash);
    // A loaded tower skips the placement event and the canvas levels that go with it.
    if (!isLoaded) {
        onPlaced.Invoke();
        SetCanvasLevels(SortingPos() + 3, SortingPos() + 5);
    }
    UpdateTargetingAmount();
    SetTurretAnimation();
    Invoke("ResetVisual", 0.0f);
}

// Repeats the parts of Setup that depend on the card and leaves level, spot and scale alone. The
// target slots are rebuilt, so locks made under the former type are dropped.
void TowerBase::OnTypeChange() {
    SetVisuals();
    UpdateTurretModules();
    UpdateTargetingAmount();
    fireState_ = TowerFireState::Spawning;
    SetFireState(isInStash ? TowerFireState::InStash : TowerFireState::Charging);
    SetTurretAnimation();
    Invoke("ResetVisual", 0.0f);
}

bool TowerBase::CanFireOn(const TowerLocationScript& spot) const {
    // Dragging overrides the spot's ban, but a tower still flagged as in the stash is stopped
    // earlier in HandleUpdate.
    return spot.allowedToShoot || dragged;
}

void TowerBase::HandleUpdate() {
    // Stays false for a tower without a spot: it may still choose targets below, but it neither
    // turns nor fires.
    bool canFire = false;
    if (const TowerLocationScript* spot = parent.get()) {
        // Setting an animator flag runs nothing: the spot read stays the tower's spot.
        if (engine::Animator* look = animator.get()) {
            look->SetBool(IsActiveFlag, !spot->isStash);
        }
        canFire = CanFireOn(*spot);
        UpdateFirePermissionSprites(canFire);
        // A moving tower spends the frame on its movement alone and does not aim or fire until it
        // has arrived.
        if (movingToNewPosition) {
            HandleMovement();
            return;
        }
    }
    // Read after the sprites, whose switching runs other scripts' hooks, and again only if hyper mode
    // switched its particles: the rest of it runs nothing.
    IGameController* game = gameController.context();
    if (UpdateHyperMode(canFire, game)) {
        game = gameController.context();
    }
    // Also keeps a tower that is merging into another from claiming the spot below, since
    // MergeInto has already made the other's spot its parent.
    if (isMergingInto || game == nullptr || game->GameOnHoldOrTutorial()) {
        return;
    }
    if (TowerLocationScript* spot = parent.get(); spot != nullptr && !spot->CurrentTower) {
        spot->CurrentTower = *this;
    }
    // The card's range, worked out once: setting the circle and choosing targets run nothing that could
    // change the card or its level, so the targets' choice takes the same value.
    float cardRange = 0.0f;
    bool rangeKnown = false;
    if (engine::CircleCollider2D* circle = targeting.get()) {
        if (!card_) {
            ReportMissingCard();
            circle->radius = 0.0f;
        } else {
            cardRange = card_->Range();
            rangeKnown = true;
            // The minimum enters the radius only; cardRange goes on to the choice of targets as
            // the card gives it.
            circle->radius = std::max(cardRange, game->GameSettings().towerMinimumRange);
        }
    }
    if (isInStash) {
        return;
    }
    // Targets are chosen even where firing is forbidden. The null pointer tells UpdateTargets that
    // no range was read, because the circle or the card is missing.
    const bool idle = UpdateTargets(rangeKnown ? &cardRange : nullptr);
    if (!canFire) {
        return;
    }
    // Turning does not wait for the timer, so the turret can follow its target while still
    // charging.
    Turn();
    // Targeting and turning run no other script and destroy nothing: the controller is still the live one.
    if (game->GameTime() > timeAttackCurrent_) {
        Attack(idle);
    }
}

void TowerBase::ResetAttackTimer() {
    // Comes before the controller check, so the state changes to Charging even when no timer can
    // be set.
    SetFireState(TowerFireState::Charging);
    if (!gameController) {
        return;
    }
    // One read of the settings: nothing between the two uses can replace them.
    const vyr::GameSettings& settings = Settings();
    // A card interval of 1.5 with a factor of 0.8 gives 1.2 s, and a speed bonus of 2 halves that
    // to 0.6 s.
    float interval = AttackInterval() * settings.speedTowerAttack();
    if (gameController->IsBonusTowerSpeedActive()) {
        interval /= settings.adSettings.multiplierBonusTowerSpeed;
    }
    // The check for an interval above 0 guards the division; an interval of 0.5 s sets a charge
    // speed of 2.
    if (hasAnimatedTurretCharge_ && turretAnimator && turretAnimator->gameObject().activeInHierarchy() &&
        interval > 0.0f) {
        turretAnimator->SetFloat("ChargeSpeed", 1.0f / interval);
    }
    // Measured in game time, the same clock that HandleUpdate compares with.
    timeAttackCurrent_ = gameController->GameTime() + interval;
}

// ---- merging and level-ups ----

void TowerBase::Merge() {
    if (gameController) {
        gameController->ResetMergeInfoTimer();
    }
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetState(parent && parent->isStash);
    SetCanvasLevels(SortingPos() + 3, SortingPos() + 5);
    onMerge.Invoke();
    // Blocks MergeInto on this tower until LevelUp clears it after the animation.
    isMerging = true;
    if (const AudioController* audio = audioController()) {
        audio->PlayTowerMergeSound();
    }
    // The level rises at once and counts for damage from here on, while its text waits for the
    // delayed LevelUp.
    ++data.level;
    Analytics::Merge(Type(), data.level);
    Invoke("LevelUp", gameController ? ArtSettings().timeMergeAnimation : 0.0f);
    UpdateBackground();
    if (gameController) {
        gameController->HapticFeedback(GameSettings().hapticSettings.towerMerge);
        if (ITopUI* top = gameController->TopBar()) {
            top->UpdateFightBossButtonVisibility();
        }
    }
}

// Only shows a level that is already in data: Merge and PushLevelUp raise it beforehand.
void TowerBase::LevelUp() {
    ResetVisual();
    UpdateText(false);
    onLevelUp.Invoke();
    isMerging = false;
}

void TowerBase::MergeInto(TowerBase* other) {
    // A tower can take part in one merge at a time, whether as the one that stays or the one that
    // goes.
    if (other == nullptr || isMerging || isMergingInto) {
        return;
    }
    UpdateBackground();
    // Canvas levels are counted from the other tower, since this one is about to lie on the same
    // spot.
    SetCanvasLevels(other->SortingPos() + 1, other->SortingPos() + 2);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetPosition(other->Position());
    isMergingInto = true;
    parent = other->parent;
    onMergeInto.Invoke();
    // Uses the same delay as Merge does for LevelUp, so when both start together this tower leaves
    // as the other shows its new level.
    Invoke("Despawn", gameController ? ArtSettings().timeMergeAnimation : 0.0f);
}

void TowerBase::Despawn() {
    // Remembered for the notice below and cleared before the pool takes the tower, so a reused
    // tower does not start out as merging.
    const bool merged = isMergingInto;
    isMergingInto = false;
    TowerController* pool =
        gameController && gameController->levelManager ? gameController->levelManager->towers.get() : nullptr;
    if (pool != nullptr) {
        pool->Despawn(*this);
    } else {
        gameObject().SetActive(false);
    }
    if (gameController) {
        // Saved after the tower has left, and not before.
        gameController->SaveTowerSetup();
        if (merged) {
            gameController->OnTowerChanges();
        }
    }
    // Comes last, so the pool and the controller can still read the card during the steps above.
    SetCard(nullptr);
}

void TowerBase::PushLevelUp(int add) {
    data.level += add;
    LevelUp();
}

void TowerBase::LevelUpByRoulette(int rouletteLevel) {
    ResetVisual();
    // Replaces the level instead of adding to it. The shown text follows later, in the sequence
    // started below.
    data.level = rouletteLevel;
    isMerging = false;
    StartCoroutine(RouletteLevelUpSequence());
}

// Plays the roulette level-up in timed steps; without a controller the waits taken from the art
// settings are 0. With a delay of 0.2 s and a scale time of 0.3 s, the text changes after about
// 0.6 s, counting the fixed 0.1 s. The settings are looked up once, so they have to outlive the
// waits.
engine::Routine TowerBase::RouletteLevelUpSequence() {
    const vyr::ArtSettings* art = gameController ? &ArtSettings() : nullptr;
    co_await engine::WaitForSeconds(art ? art->timeTowerRouletteDelay : 0.0f);
    onStartRouletteLevelUp.Invoke();
    co_await engine::WaitForSeconds(art ? art->timeTowerRouletteScale : 0.0f);
    FireUpgradedByRoulette();
    co_await engine::WaitForSeconds(0.1f);
    UpdateText(false);
    co_await engine::WaitForSeconds(art ? art->timeTowerRouletteExplosion : 0.0f);
    onEndRouletteLevelUp.Invoke();
}

void TowerBase::RouletteBagLevelUp() {
    // Adds the reward without calling LevelUp, so onLevelUp is not raised here; without a
    // controller the level stays as it is.
    data.level += gameController ? GameSettings().RouletteBagReward() : 0;
    SetVisuals();
    if (animator) {
        animator->SetTrigger("RVupgrade");
    }
}

void TowerBase::VisualizeGachaUpgrade() {
    const TowerSetup* setup = Setup();
    if (!gameController || setup == nullptr) {
        return;
    }
    const CohortType cohort = gameController->Cohort();
    const DamageStatistic& damage = setup->stats.Damage(cohort);
    // A card whose direct damage has no multiplier shows the one of its damage over time instead.
    const DamageStatistic& shown = damage.IsMultiplierSet() ? damage : setup->stats.DOTDamage(cohort);
    const int cardLevel = card_->data ? card_->data->level : 0;
    if (gachaUpgradeNumberText) {
        // Starts from the multiplier of the level before: with a multiplier of 2 per level, a card
        // now at level 5 shows 8 here and 10 once ChangeGachaUpgradeNumber runs.
        gachaUpgradeNumberText->SetText(shown.GetMultiplier(cardLevel - 1));
    }
    if (gachaUpgradeParticle) {
        gachaUpgradeParticle->Play();
    }
    if (gachaUpgradeNumberAnimator) {
        gachaUpgradeNumberAnimator->SetTrigger("Trigger");
    }
}

void TowerBase::ChangeGachaUpgradeNumber() {
    const TowerSetup* setup = Setup();
    if (!gameController || setup == nullptr || !gachaUpgradeNumberText) {
        return;
    }
    const CohortType cohort = gameController->Cohort();
    const DamageStatistic& damage = setup->stats.Damage(cohort);
    const DamageStatistic& shown = damage.IsMultiplierSet() ? damage : setup->stats.DOTDamage(cohort);
    // Must choose between the two damage kinds as VisualizeGachaUpgrade does, or the number would
    // jump from one statistic to the other.
    gachaUpgradeNumberText->SetText(shown.GetMultiplier(card_->data ? card_->data->level : 0));
}

void TowerBase::SetUpgradeLayer() {
    rouletteUpgrading = true;
    // Runs before the layer names are set, so the upgrade layer has the last word on the level
    // sprites and the canvas.
    UpdateSortingLayers();
    for (const auto* sprite : {&spriteLevelUpgrade, &spriteExtensionLevelUpgrade}) {
        if (*sprite) {
            (*sprite)->SetSortingLayerName("TowerUpgrade");
        }
    }
    if (canvasLevelUpgrade) {
        canvasLevelUpgrade->SetSortingLayerName("TowerUpgrade");
    }
    SetCanvasLevels(SortingPos() + 3, SortingPos() + 6);
}

void TowerBase::UnsetUpgradeLayer() {
    rouletteUpgrading = false;
    UpdateSortingLayers();
    for (const auto* sprite : {&spriteLevelUpgrade, &spriteExtensionLevelUpgrade}) {
        if (*sprite) {
            (*sprite)->SetSortingLayerName("Towers");
        }
    }
    if (canvasLevelUpgrade) {
        canvasLevelUpgrade->SetSortingLayerName("Towers");
    }
    // Back to the offsets that Setup and Merge use; the raised state has 6 for the upper one.
    SetCanvasLevels(SortingPos() + 3, SortingPos() + 5);
}

// ---- dragging and moving ----

void TowerBase::StartDragging() {
    SetDragged(true);
    // Only asks for a new scale; LateUpdate works it out from the dragged flag.
    updateScale = true;
    if (const AudioController* audio = audioController()) {
        audio->PlayTowerDragStartSound();
    }
}

void TowerBase::StopDragging() {
    SetDragged(false);
    updateScale = true;
    if (const AudioController* audio = audioController()) {
        audio->PlayTowerDragStopSound();
    }
    if (parent) {
        // Takes the flag straight from the spot, so SetState's change event is not raised here.
        isInStash = parent->isStash;
        if (isInStash) {
            SetFireState(TowerFireState::InStash);
        }
    }
}

void TowerBase::SetState(bool inStash) {
    if (inStash != isInStash) {
        // Listeners still see the old isInStash, which is written at the end.
        onChangeState.Invoke();
        if (inStash) {
            SetFireState(TowerFireState::InStash);
        } else {
            // Leaving the stash starts a full charging interval, so the tower cannot fire at once.
            ResetAttackTimer();
        }
    }
    updateScale = true;
    isInStash = inStash;
}

void TowerBase::MoveToOtherLocation() {
    SetMovingToNewPosition(true);
    timeStart = static_cast<float>(engine::Time::time());
    positionStart = Position();
    // Reads the new spot, so parent has to be set before this method is called.
    SetState(parent && parent->isStash);
}

void TowerBase::HandleMovement() {
    const float speed = gameController ? ArtSettings().speedTowerMovement : 3.5f;
    // Without a controller the speed is 3.5, which makes the move last 1 / 3.5, about 0.29 s.
    const float elapsed = (static_cast<float>(engine::Time::time()) - timeStart) * speed;
    float t = gameController ? ArtSettings().curveTowerSwap.Evaluate(elapsed) : elapsed;
    t = std::clamp(t, 0.0f, 1.0f);
    // The target is read anew each frame, so a spot that moves is followed; without a spot the
    // tower stays where it started.
    SetPosition(engine::Vector3::Lerp(positionStart, parent ? parent->Position() : positionStart, t));
    // The move ends on the curve's value and not on the time, so the swap curve has to reach 1 or
    // the tower would go on moving.
    if (t >= 1.0f) {
        SetMovingToNewPosition(false);
    }
}

// This setter and the two after it refresh the sorting layers along with the flag, which writing
// the field alone would not do.
void TowerBase::SetDragged(bool value) {
    dragged = value;
    UpdateSortingLayers();
}

void TowerBase::SetUpgrading(bool value) {
    rouletteUpgrading = value;
    UpdateSortingLayers();
}

void TowerBase::SetMovingToNewPosition(bool value) {
    movingToNewPosition = value;
    UpdateSortingLayers();
}

void TowerBase::Update() {
    // IsRunning's answer, asked of the controller itself: no tower class overrides IsRunning.
    if (const IGameController* game = gameController.context(); game != nullptr && game->IsRunning()) {
        HandleUpdate();
    }
}

void TowerBase::LateUpdate() {
    // Leaves the scale alone on frames without a request, so other changes to it are not
    // overwritten.
    if (!updateScale) {
        return;
    }
    float scale = 1.0f;
    if (dragged && gameController) {
        // The spot decides which factor applies, not isInStash: a tower picked up from the stash
        // takes the stashed scale, any other the active one.
        scale = parent && parent->isStash ? ArtSettings().scalePickedUpStashedTower
                                          : ArtSettings().scalePickedUpActiveTower;
    }
    transform().SetLocalScale({scale, scale, scale});
    updateScale = false;
}

void TowerBase::OnDestroy() {
    // Gives the prefab back if Despawn has not done so; with the card already gone this does
    // nothing.
    SetCard(nullptr);
}

} // namespace vyr
