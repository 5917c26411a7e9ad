/*
 * Carries one creep through a life: spawn, walk, hits, bounty, death and return to the pool.
 * HandleUpdateCreep refreshes the health display and then lets UpdateMovement advance the creep
 * along its path, segment by segment. A lethal Damage and the end of the path both finish in Die,
 * which reports the death and starts the delayed ReturnToPool. The state record describes the
 * current life, while life_, deathHandled_ and returning_ keep that delayed return from reaching
 * into the next one.
 */
#include "battle/CreepScript.h"

#include "battle/AnimatedFillScript.h"
#include "battle/CreepDamageScript.h"
#include "battle/DamageController.h"
#include "battle/EnemyArmorBreakParticleController.h"
#include "battle/EnemyFluidScript.h"
#include "battle/EnemyPool.h"
#include "battle/EnemySplashManager.h"
#include "battle/LevelManagerScript.h"
#include "battle/PathListScript.h"
#include "battle/PathTeleporterScript.h"
#include "battle/SplashScript.h"
#include "battle/StageScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/PathPointScript.h"
#include "game/TowerColor.h"
#include "lib/DevLog.h"
#include "services/AudioController.h"
#include "towers/AttacherScript.h"
#include "towers/EffectsController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vyr {

// The path queries of the creep record need the path, so they are defined with the creep.
float ICreepScript::State::GetPathDistance() const {
    // With no path, or while pointCurrent is still -1, the distance is 0, and UpdateMovement does
    // not walk a segment of length 0.
    return path && pointCurrent >= 0 ? path->GetPathDistance(pointCurrent, positionEnd) : 0.0f;
}

engine::Vector3 ICreepScript::State::GetBezierPosition(float t) const {
    return path ? path->GetBezierPosition(pointCurrent, positionEnd, t) : engine::Vector3{};
}

void CreepScript::SetPosition(engine::Vector3 position) {
    transform().SetPosition(position);
}

bool CreepScript::HasDotAttacher() const {
    // Empty references in the list are skipped.
    return std::any_of(attachedList.begin(), attachedList.end(),
                       [](const engine::Ref<AttacherScript>& a) { return a && a->type == TowerType::DOT; });
}

const ArtSettings* CreepScript::Art() const {
    return gameController ? gameController->artSettings.get() : nullptr;
}

LevelManagerScript* CreepScript::levelManager() const {
    return gameController ? gameController->levelManager.get() : nullptr;
}

void CreepScript::Initialize(EnemyPool& parent) {
    GameBehaviour::Initialize(parent);
    controller = parent;
}

void CreepScript::OnInitialize() {
    // A return sequence still waiting from the last life must not hide this one.
    ++life_;
    deathHandled_ = false;
    if (returning_) {
        StopCoroutine(returning_);
        returning_ = {};
    }
    const vyr::ArtSettings* art = Art();
    const EnemyVisual* visual = art != nullptr ? art->GetEnemyVisual(state.resistance) : nullptr;
    const engine::Color base = visual != nullptr ? visual->colourBase : engine::Color::white();
    SetColorBase(base);
    // Kept in the state because DonArmor may paint the sprite in the armour's colour; RemoveArmor
    // restores this one, and the splash and death effect use it too. It has to be set before
    // DonArmor, whose colour must win.
    state.colourCreep = base;
    if (state.hasArmor) {
        DonArmor();
    } else {
        SetArtBasic();
    }
    state.lengthJourney = state.GetPathDistance();
    if (state.path) {
        SetPosition(state.path->StartPosition());
    }
    // Shown after the move to the path's start, so a reused creep does not appear where its last
    // life ended.
    gameObject().SetActive(true);
    gameObject().SetLayer(IGameController::layerEnemies);
}

bool CreepScript::HandleUpdateCreep() {
    // While a dead creep waits for its return it neither walks nor updates its health display.
    if (state.isDead) {
        return false;
    }
    const float life = state.GetLifePercentage();
    if (fluid) {
        fluid->UpdateHealth(life);
    }
    if (fill) {
        fill->UpdateHealth(life);
    }
    return UpdateMovement();
}

bool CreepScript::UpdateMovement() {
    PathListScript* path = state.path.get();
    if (path == nullptr || path->IsNullOrEmpty()) {
        return false;
    }
    // -1 marks a path not yet entered. This call places the creep at the start and selects segment
    // 0; walking begins with the next call.
    if (state.pointCurrent == -1) {
        SetPosition(path->StartPosition());
        MoveToNextPathPoint();
        return false;
    }
    const float dt = engine::Time::deltaTime();
    const IGameController* game = gameController.context();
    const StageScript* stage = game != nullptr ? game->stageActive.get() : nullptr;
    float speed = 0.0f;
    if (stage != nullptr && stage->currentBalance) {
        speed = state.isBoss ? stage->currentBalance->speedBoss : stage->currentBalance->speedEnemy;
    }
    // A running stun also holds the slow's clock.
    if (IsStunned()) {
        state.timeStunCurrent -= dt;
        speed = 0.0f;
    } else if (IsSlowed()) {
        state.timeSlowCurrent -= dt;
        // slowAmount is the share of speed taken away: 0.3 turns a speed of 2 into 1.4. An amount
        // above 1 makes the speed negative, and the creep walks backwards.
        speed *= 1.0f - state.slowAmount;
    }
    // Runs down during a stun or slow as well, so a boss's protection counts from the moment the
    // effect lands, not from its end.
    if (state.slowStunResistanceCooldown > 0.0f) {
        state.slowStunResistanceCooldown -= dt;
    }
    // Guards the division below against a segment without length.
    if (state.lengthJourney <= 0.0f) {
        return false;
    }
    state.distanceTraveled += speed * dt;
    // t is the share of the segment covered: 3 travelled on a length of 4 gives 0.75.
    const float t = state.distanceTraveled / state.lengthJourney;
    SetPosition(path->GetBezierPosition(state.pointCurrent, state.positionEnd, t));
    if (t >= 1.0f) {
        return MoveToNextPathPoint();
    }
    // A creep walking backwards has reached the start of its segment and goes on from the end of
    // the one before. On segment 0 there is nothing before it.
    if (t <= 0.0f && IsSlowed() && state.pointCurrent > 0) {
        state.distanceTraveled = 0.0f;
        MoveToPreviousPoint();
    }
    return false;
}

bool CreepScript::MoveToNextPathPoint() {
    // Distance walked beyond the end of the old segment is dropped, not carried over.
    state.distanceTraveled = 0.0f;
    state.pointCurrent += 1;
    state.positionEnd = state.pointCurrent + 1;
    state.lengthJourney = state.GetPathDistance();
    state.pathPoint = state.path ? state.path->GetPoint(state.pointCurrent) : nullptr;
    // The segment runs from pointCurrent to positionEnd. With 4 points the last segment is 2 to 3;
    // the step after it makes positionEnd 4, which is no longer below the length, so the path is
    // finished.
    if (state.positionEnd < state.path->Length()) {
        ApplySortingLayer();
        return false;
    }
    PathPointScript* last = state.path->GetPoint(state.path->Length() - 1);
    if (last != nullptr && last->Type() == PathPointType::Teleporter && last->teleporter) {
        if (PathListScript* next = last->teleporter->GetRandomDestination()) {
            state.path = next;
            // Makes the next UpdateMovement enter the new path at its start. The creep lives on,
            // hence the false below.
            state.pointCurrent = -1;
            ApplySortingLayer();
            state.pathPoint = next->GetPoint(0);
            return false;
        }
    }
    // The failure is reported before Die, while the creep still has the position and life it
    // arrived with. A boss also passes on how much life it had left.
    if (LevelManagerScript* manager = levelManager()) {
        if (state.isBoss) {
            manager->FailBossWave(Position(), state.GetLifePercentage(), state.lifeCurrent);
        } else {
            manager->FailWave(Position());
        }
    }
    AudioController::PlayEnemyReachedEndSound();
    Die(EnemyDeathReason::ReachedEnd);
    return true;
}

bool CreepScript::MoveToPreviousPoint() {
    state.pointCurrent = std::max(state.pointCurrent - 1, 0);
    state.positionEnd = state.pointCurrent + 1;
    state.lengthJourney = state.GetPathDistance();
    // Starts at the far end of the earlier segment, so a creep pushed back continues from the
    // point it just left.
    state.distanceTraveled = state.lengthJourney;
    state.pathPoint = state.path ? state.path->GetPoint(state.pointCurrent) : nullptr;
    ApplySortingLayer();
    return false;
}

void CreepScript::ApplySortingLayer() {
    if (sortingGroup) {
        sortingGroup->SetSortingLayerID(state.CurrentSortingLayer());
    }
}

bool CreepScript::CheckForResistance(TowerType type) const {
    return type == state.resistance && type != TowerType::AB && type != TowerType::AIR;
}

void CreepScript::Damage(const BigValue& amount, TowerType type, bool& resisted) {
    resisted = false;
    // Several hits can land in the frame a creep dies; only the first one counts.
    if (state.isDead || amount <= BigValue(0.0)) {
        return;
    }
    BigValue hit = amount;
    if (state.hasArmor) {
        if (gameController && GameSettings().gameBalanceUsed != nullptr) {
            // The value named chance is used as a factor on the damage, not as a probability: 0.25
            // turns a hit of 40 into 10. Armour is checked first, so an armoured creep does not
            // get its own resistance on top.
            hit.MultiplyValue(BigValue(GameSettings().gameBalanceUsed->enemies.armored.resistance.chance));
        }
        resisted = true;
    } else if (CheckForResistance(type)) {
        const StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
        if (stage != nullptr && stage->currentBalance) {
            hit.MultiplyValue(BigValue(stage->currentBalance->percentageResistance.chance));
        }
        // Set even when there was no balance to scale the hit, so the number still comes from the
        // pool of resisted hits.
        resisted = true;
    }
    // Shows the hit after scaling but before it is cut to the life left: a hit of 50 on a creep
    // with 20 shows 50.
    ShowDamage(hit, type, resisted);
    if (hit >= state.lifeCurrent) {
        // Set to zero rather than subtracted, so life does not go below zero.
        state.lifeCurrent = BigValue(0.0);
        state.isDead = true;
    } else {
        state.lifeCurrent.SubtractValue(hit);
    }
    if (!state.isDead) {
        return;
    }
    // The bounty must come before Die, which sets hasRewarded and would make this check refuse it.
    if (!state.hasRewarded) {
        RewardPlayer();
        AudioController::PlayEnemyDeathSound(state.isBoss);
    }
    Die(EnemyDeathReason::Killed);
}

void CreepScript::ShowDamage(const BigValue& amount, TowerType type, bool resisted) {
    LevelManagerScript* manager = levelManager();
    DamageController* pool =
        manager != nullptr ? (resisted ? manager->resistanceVisuals.get() : manager->damageVisuals.get())
                           : nullptr;
    if (pool == nullptr) {
        return;
    }
    // The tower kind's colour is looked up only for a number that is shown.
    const vyr::ArtSettings* art = Art();
    const TowerColor* towerColour = art != nullptr ? art->GetTowerColor(type) : nullptr;
    const engine::Color colour = towerColour != nullptr ? towerColour->colourBase : engine::Color::black();
    if (CreepDamageScript* number = pool->Spawn()) {
        const engine::Transform& socket = DamageSocket ? *DamageSocket : transform();
        number->PushDamage(socket.position(), amount, colour);
        // Links the number to its pool. Without the link its Deactivate could only hide it, not
        // hand it back.
        number->Initialize(*pool);
    }
}

// With base 10, exponent 1.5 and invasion 1, the reward is 10 + 1.5^2 * 10 = 32.5, cut to 32. A
// money boost of 1.2 makes it 38.4, raised to 39, and a bonus of 0.5 makes 58.5, which is not
// rounded here. Both roundings apply only while CoreExponent is 0. The order matters, because each
// step works on the rounded result of the one before.
BigValue CreepScript::ComputeBounty(const BountyInputs& in) {
    BigValue reward(static_cast<double>(in.rewardMoneyEnemyBase));
    if (in.invasion > 0) {
        const float grown = std::pow(in.exponentMoneyEnemy, static_cast<float>(in.invasion + 1));
        reward.AddValue(BigValue(static_cast<double>(grown)) *
                        BigValue(static_cast<double>(in.rewardMoneyEnemyBase)));
    }
    if (in.isBoss) {
        // A plain product, not a power: 2.5 with a wave count multiplier of 4 pays ten times the
        // reward.
        const float factor = in.exponentMoneyBoss * static_cast<float>(in.multiplierWaveCount);
        reward.MultiplyValue(BigValue(static_cast<double>(factor)));
    }
    if (reward.CoreExponent() == 0) {
        reward = BigValue(static_cast<double>(static_cast<std::int32_t>(reward.CoreValue())));
    }
    if (in.moneyBoost) {
        reward.MultiplyValue(BigValue(static_cast<double>(in.multiplierBonusMoney)));
        if (reward.CoreExponent() == 0) {
            reward.Ceil();
        }
    }
    // The bonus is an added share, so 0.25 pays a quarter more and 0 changes nothing.
    reward.MultiplyValue(BigValue(1.0 + static_cast<double>(in.moneyBonus)));
    return reward;
}

void CreepScript::RewardPlayer() {
    StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    // On a stage without money or balance nothing is paid, and RewardBossDefeat below is not
    // called either.
    if (stage == nullptr || !stage->UsesMoney() || !stage->currentBalance) {
        return;
    }
    const StageBalance& balance = *stage->currentBalance;
    BountyInputs in;
    in.rewardMoneyEnemyBase = balance.rewardMoneyEnemyBase;
    in.exponentMoneyEnemy = balance.exponentMoneyEnemy;
    in.invasion = stage->Invasion();
    in.isBoss = state.isBoss;
    in.exponentMoneyBoss = balance.exponentMoneyBoss;
    in.multiplierWaveCount = state.multiplierWaveCount;
    in.moneyBoost = gameController->IsBonusMoneyActive();
    in.multiplierBonusMoney = AdSettings().multiplierBonusMoney;
    in.moneyBonus = stage->spots ? stage->spots->GetAddedMoneyBonus() : 0.0f;
    if (state.isBoss) {
        gameController->RewardBossDefeat(*this);
    }
    const BigValue reward = ComputeBounty(in);
    gameController->GainMoney(reward);
    LevelManagerScript* manager = levelManager();
    if (DamageController* pool = manager != nullptr ? manager->rewardVisuals.get() : nullptr) {
        if (CreepDamageScript* number = pool->Spawn()) {
            number->PushReward(Position(), reward);
            number->Initialize(*pool);
        }
    }
}

void CreepScript::RemoveArmor() {
    if (!state.hasArmor) {
        return;
    }
    // Cleared first, so a second call returns at the top and later hits are no longer scaled as
    // armoured.
    state.hasArmor = false;
    if (gameController && gameController->effects && gameController->effects->armorBreaking) {
        gameController->effects->armorBreaking->Queue(CreateEnemyInfo());
    }
    // With a separate armour layer, emptying it is enough: DonArmor has already put the broken art
    // on the body beneath. Otherwise the body itself wore the armour and needs both new art and
    // its own colour back.
    if (fillArmor) {
        fillArmor->Set({}, {});
        return;
    }
    if (const vyr::ArtSettings* art = Art(); art != nullptr && fill) {
        fill->Set(art->enemyArmored.broken, art->enemyArmored.broken_mask);
    }
    SetColorBase(state.colourCreep);
}

bool CreepScript::TakesSlowOrStun() const {
    // Resistance to SLOW keeps out stuns as well as slows.
    return state.resistance != TowerType::SLOW && !IsStunSlowCooldownActive();
}

void CreepScript::ProtectBoss() {
    // A boss takes at most one slow or stun per protection period.
    if (state.isBoss && gameController) {
        state.slowStunResistanceCooldown = GameSettings().bossImmuneCooldown();
    }
}

void CreepScript::Slow(float amount) {
    if (!TakesSlowOrStun()) {
        return;
    }
    // A new slow replaces the running one, in strength and in time; the two do not add up.
    state.slowAmount = amount;
    state.timeSlowCurrent = gameController ? GameSettings().lengthSlowEnemy() : 0.0f;
    ProtectBoss();
}

void CreepScript::Stun(float length) {
    if (!TakesSlowOrStun()) {
        return;
    }
    // Replaces what is left of an earlier stun: 0.5 seconds over a remaining 2 leaves 0.5.
    state.timeStunCurrent = length;
    ProtectBoss();
}

// Has its own flag because isDead cannot tell whether the death was handled: Damage sets isDead
// before it calls here. The flags are set before any other object is called, so a Damage or Die
// coming back from those calls ends at once. Only a kill gets the death effect and the splash; a
// creep that reached the end goes without them.
void CreepScript::Die(EnemyDeathReason reason) {
    // A dead creep waits for its return; a second death would report it and return it twice.
    if (deathHandled_) {
        return;
    }
    deathHandled_ = true;
    state.isDead = true;
    state.hasRewarded = true;
    if (reason == EnemyDeathReason::Killed) {
        if (controller) {
            controller->DeathEffect(CreateEnemyInfo());
        }
        Splash();
    }
    if (LevelManagerScript* manager = levelManager()) {
        manager->OnEnemyDeath(*this, reason);
    }
    if (isActiveAndEnabled()) {
        // Passed by value, so the routine remembers which life died even after life_ has moved on.
        returning_ = StartCoroutine(ReturnToPool(life_));
    }
}

void CreepScript::Splash() {
    LevelManagerScript* manager = levelManager();
    EnemySplashManager* splashes = manager != nullptr ? manager->enemySplashes.get() : nullptr;
    SplashScript* splash = splashes != nullptr ? splashes->GetRandomSplash() : nullptr;
    const vyr::ArtSettings* art = Art();
    if (splash == nullptr || art == nullptr) {
        return;
    }
    splash->Initialize(*this);
    splash->SetPosition(Position());
    float size = engine::Random::Range(art->sizeSplash.min, art->sizeSplash.max);
    if (state.isBoss) {
        // The boss factor applies to the size already drawn: 1.2 with a factor of 2 gives 2.4.
        size *= art->sizeBossSplash;
    }
    splash->Splash(art->timeSplashLife, state.colourCreep, size);
}

// Waits a frame, moves the creep to the safe zone, waits for the physics step and then hands it
// back. The life number is compared after each wait, because the object may have begun a new life
// in the meantime.
engine::Routine CreepScript::ReturnToPool(std::uint32_t life) {
    co_await engine::NextFrame{};
    if (life != life_) {
        co_return;
    }
    if (controller && controller->safeZone) {
        SetPosition(controller->safeZone->position());
    }
    // The physics must forget it before it is hidden, or overlap queries still report it.
    co_await engine::WaitForFixedUpdate{};
    returning_ = {};
    if (life == life_ && controller) {
        controller->Deactivate(*this, true);
    }
}

void CreepScript::AddAttacher(AttacherScript* attacher) {
    if (attacher == nullptr) {
        return;
    }
    const auto found = std::find(attachedList.begin(), attachedList.end(), attacher);
    // One entry per attacher, so a single RemoveAttacher takes it off completely.
    if (found != attachedList.end()) {
        DevLog::Log(this, "AddAttacher called twice on the same creep for: {0}", attacher->type);
        return;
    }
    attachedList.emplace_back(attacher);
}

void CreepScript::RemoveAttacher(AttacherScript* attacher) {
    if (attacher == nullptr) {
        return;
    }
    const auto found = std::find(attachedList.begin(), attachedList.end(), attacher);
    if (found == attachedList.end()) {
        return;
    }
    attachedList.erase(found);
    // The attacher may already aim at another creep, and that target must stay.
    if (attacher->target.get() == this) {
        attacher->target.reset();
    }
}

// Looks for an effect of the same type and attacherType, not for this very object. It is more than
// a query: a matching plain DOT effect is ended here and the answer is false, so the caller can
// attach the new one.
bool CreepScript::HasAttacher(AttacherScript* attacher) {
    if (attacher == nullptr || attachedList.empty()) {
        return false;
    }
    const auto found =
        std::find_if(attachedList.begin(), attachedList.end(), [&](const engine::Ref<AttacherScript>& a) {
            return a && a->type == attacher->type && a->attacherType() == attacher->attacherType();
        });
    if (found == attachedList.end()) {
        return false;
    }
    // Effects other than DOT, and DOTInfest, keep their place, and the newcomer is told that the
    // spot is taken.
    if ((*found)->type != TowerType::DOT ||
        (*found)->attacherType() == AttacherScript::AttacherType::DOTInfest) {
        return true;
    }
    // A plain damage-over-time effect gives way to the new one.
    (*found)->Deactive();
    return false;
}

void CreepScript::SetColorBase(const engine::Color& colour) {
    if (spriteRenderer) {
        spriteRenderer->color = colour;
    }
    if (fluid) {
        fluid->Setup(colour);
    }
}

void CreepScript::DonArmor() {
    // Set before the art is looked up, so the armour weakens hits even when there is no art to
    // show it.
    state.hasArmor = true;
    const vyr::ArtSettings* art = Art();
    if (art == nullptr) {
        return;
    }
    const ArtArmoredEnemy& armored = art->enemyArmored;
    if (fillArmor) {
        if (fill) {
            // The body gets its broken look at once, hidden under the armour layer until
            // RemoveArmor empties that layer.
            fill->Set(armored.broken, armored.broken_mask);
        }
        fillArmor->Set(armored.armor, armored.armor_mask);
        if (fillArmor->sprite) {
            fillArmor->sprite->color = armored.colorArmored;
        }
        return;
    }
    if (fill) {
        fill->Set(armored.armor, armored.armor_mask);
    }
    // Replaces the base colour on sprite and fluid; state.colourCreep still holds the original.
    SetColorBase(armored.colorArmored);
}

void CreepScript::SetArtBasic() {
    const vyr::ArtSettings* art = Art();
    const StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    if (art != nullptr && fill) {
        const ArtBasicEnemy& basic =
            stage != nullptr && stage->IsEventStage() ? art->enemyEvent : art->enemyBasic;
        fill->Set(state.isBoss ? basic.boss : basic.normal, basic.mask);
    }
    if (fillArmor) {
        // Clears armour that a previous life may have left on this object.
        fillArmor->Set({}, {});
    }
}

EnemyInfo CreepScript::CreateEnemyInfo() const {
    // Uses the creep's own colour, even while armour covers it.
    return EnemyInfo{Position(), state.colourCreep};
}

} // namespace vyr
