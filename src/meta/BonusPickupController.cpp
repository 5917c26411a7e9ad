/*
 * Decides when bags drop, how long they stay and when their rewards are paid. A kill goes through
 * HandleKilledEnemy to TrySpawn, which shows the bag and lists it in spawnedBags; closing takes it
 * off the list. Two clocks are in use: hide times run on gameClock_, which advances only in
 * HandleUpdate, while cooldowns and the allowance refill compare saved times with
 * IGameController::CurrentTime(). Roulette and medium-currency rewards are first marked as owed
 * and then paid by a delayed routine or by PayOwedRewards, whichever comes first.
 */
#include "meta/BonusPickupController.h"

#include "economy/MediumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/BonusPickupSettings.h"
#include "game/GameSettings.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/Percentage.h"
#include "meta/AchievementController.h"
#include "meta/MediumCurrencyBag.h"
#include "meta/MoneyBag.h"
#include "meta/PlayerController.h"
#include "meta/RouletteBag.h"
#include "towers/TowerBase.h"
#include "towers/TowerSpotController.h"

#include <algorithm>

namespace vyr {

namespace {

template <class Bag>
engine::Ref<Bag> MakeBag(BonusPickupController& owner, const engine::Prefab& prefab) {
    // A kind without a usable prefab gives an empty reference, and the rest of the controller then
    // skips that kind.
    if (!prefab.build) {
        return {};
    }
    engine::GameObject& object = engine::World::Current()->Instantiate(prefab, &owner.transform());
    object.SetName(prefab.name);
    Bag* bag = object.GetComponent<Bag>();
    if (bag == nullptr) {
        return {};
    }
    // Deactivated before it is initialized, so the bag starts as not shown and can be dropped by a
    // later kill.
    object.SetActive(false);
    bag->Initialize(owner);
    return engine::Ref<Bag>(*bag);
}

DateTime After(float seconds) {
    // A negative cooldown counts as zero. Since Due includes the current moment, a zero cooldown
    // makes the bag available again at once.
    return IGameController::CurrentTime().AddSecondsClamped(std::max(0.0f, seconds));
}

bool Due(DateTime time) {
    return time.Ticks() <= IGameController::CurrentTime().Ticks();
}

} // namespace

void BonusPickupController::OnInitialize() {
    PersistedGameBehaviour<BonusPickupState>::OnInitialize();
    if (!moneyBag) {
        moneyBag = MakeBag<MoneyBag>(*this, moneyBagPrefab);
    }
    if (!rouletteBag) {
        rouletteBag = MakeBag<RouletteBag>(*this, rouletteBagPrefab);
    }
    if (!mediumCurrencyBag) {
        mediumCurrencyBag = MakeBag<MediumCurrencyBag>(*this, mediumCurrencyBagPrefab);
    }
}

void BonusPickupController::SetMoneyBagSpawnTime(DateTime time) {
    state.moneyBagSpawnTime = time;
    SetDirty();
}

void BonusPickupController::SetRouletteBagSpawnTime(DateTime time) {
    state.rouletteBagSpawnTime = time;
    SetDirty();
}

void BonusPickupController::SetMediumCurrencySpawnTime(DateTime time) {
    state.mediumCurrencySpawnTime = time;
    SetDirty();
}

void BonusPickupController::SetRouletteBagResetTime(DateTime time) {
    state.rouletteBagResetTime = time;
    SetDirty();
}

void BonusPickupController::SetRouletteBagsRemaining(int remaining) {
    // The count never goes below zero: paying a reward with 0 left keeps it at 0.
    state.rouletteBagsRemaining = std::max(0, remaining);
    SetDirty();
}

void BonusPickupController::HandleUpdate() {
    // Game time: a bag does not run out while a page (its own popup, say) holds the game, which stops this
    // update.
    gameClock_ += engine::Time::deltaTime();
    const double now = gameClock_;
    // Only the roulette and medium-currency bags run out here; the money bag has no hide time in
    // this update. Running out goes through the same close as a reward, so an ignored bag also
    // starts its cooldown.
    if (rouletteBag && rouletteBag->Shown() && rouletteBag->hideTime <= now) {
        CloseRouletteBag();
    }
    if (mediumCurrencyBag && mediumCurrencyBag->Shown() && mediumCurrencyBag->hideTime <= now) {
        CloseMediumCurrencyBag();
    }
    if (gameController && Due(state.rouletteBagResetTime)) {
        // After a long absence this refills once; the next refill counts from now.
        const BonusPickupSettings& settings = GameSettings().BonusPickup();
        // The allowance is set, not added to: with a limit of 5 and 2 left it becomes 5, not 7.
        state.rouletteBagsRemaining = settings.rouletteLimit;
        state.rouletteBagResetTime =
            IGameController::CurrentTime().AddTicksClamped(settings.rouletteLimitResetDuration.ticks);
        SetDirty();
    }
}

bool BonusPickupController::StashHasTower() const {
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    // Asked on every kill: a check that draws no random number keeps the seeded stream as it was.
    return stage != nullptr && stage->spots && stage->spots->HasStashTower();
}

// The kinds are tried in a fixed order, each with its own roll. All use the same position, so once
// one has dropped, the distance check in TrySpawn turns down the later ones: one kill does not
// leave a pile of bags.
void BonusPickupController::HandleKilledEnemy(const ICreepScript& enemy) {
    if (!gameController || !gameController->stageActive) {
        return;
    }
    const IStageScript& stage = *gameController->stageActive;
    const vyr::GameSettings& settings = GameSettings();
    const BonusPickupSettings& bags = settings.BonusPickup();
    const engine::Vector3 at = enemy.Position();
    if (rouletteBag && !rouletteBag->Shown()) {
        const AchievementController* achievements = gameController->achievements.get();
        // Without achievements the count is -1, which stays below any unlock wave of zero or more.
        const int cleared = achievements != nullptr ? achievements->CountWavesCleared() : -1;
        // The unlock wave matters only in the first stage; later stages pass without it. The
        // allowance matters only when the limit is enabled.
        if ((!stage.IsFirstStage() || cleared >= AdSettings().waveUnlockTowerBag) &&
            Due(state.rouletteBagSpawnTime) &&
            (!bags.rouletteLimitEnabled || state.rouletteBagsRemaining > 0) && StashHasTower()) {
            TrySpawn(*rouletteBag, at, settings.TowerBagDropChance());
        }
    }
    // The money bag drops only while a wave is being repeated outside event stages. The checks
    // come before the roll, so a kill that cannot drop it draws no random number.
    if (moneyBag && !moneyBag->Shown() && !stage.IsEventStage() && stage.RepeatCurrentWave() &&
        Due(state.moneyBagSpawnTime)) {
        TrySpawn(*moneyBag, at, settings.MoneyBagDropChance());
    }
    const PlayerController* player = gameController->playerController.get();
    if (mediumCurrencyBag && !mediumCurrencyBag->Shown() && player != nullptr &&
        player->WaveOneBased() >= bags.mediumCurrencyBagUnlockWave && Due(state.mediumCurrencySpawnTime)) {
        TrySpawn(*mediumCurrencyBag, at, settings.MediumCurrencyBagDropChance());
    }
}

bool BonusPickupController::TrySpawn(BonusPickup& bag, engine::Vector3 position, const Percentage& chance) {
    // The lowest roll is 1, so a chance of 0 never drops. The roll comes before the distance
    // check, so a bag turned down for lack of room has still used up a random number.
    if (engine::Random::Range(1, 100) > chance.Percent()) {
        return false;
    }
    const float minimum = gameController ? GameSettings().BonusPickup().minSpawnDistance : 0.0f;
    for (const engine::Ref<BonusPickup>& other : spawnedBags) {
        // Squared lengths are compared, which needs no square root. With a minimum of 2, a bag 2
        // away blocks the drop (4 <= 4) and one 3 away does not (9 > 4).
        if (other && (other->transform().position() - position).sqrMagnitude() <= minimum * minimum) {
            return false;
        }
    }
    bag.ShowAt(position);
    spawnedBags.emplace_back(bag);
    return true;
}

void BonusPickupController::Remove(const BonusPickup& bag) {
    // Bags are matched by identity. A closing bag leaves the list at once, so it no longer blocks
    // drops nearby even while its hide animation plays.
    std::erase_if(spawnedBags,
                  [&bag](const engine::Ref<BonusPickup>& listed) { return listed.get() == &bag; });
}

void BonusPickupController::OnMoneyBagRewarded() {
    CloseMoneyBag();
    // The cooldown is set here and not in CloseMoneyBag, so only a rewarded bag has to wait before
    // the next one.
    SetMoneyBagSpawnTime(After(gameController ? GameSettings().MoneyBagCooldownTime() : 0.0f));
}

void BonusPickupController::CloseMoneyBag() {
    if (moneyBag) {
        moneyBag->Close();
        Remove(*moneyBag);
    }
}

void BonusPickupController::OnRouletteBagRewarded() {
    CloseRouletteBag();
    // Marked before the routine starts, so a save during the wait can still find the award and pay
    // it through PayOwedRewards.
    rouletteOwed_ = true;
    StartCoroutine(_RouletteAward());
}

void BonusPickupController::CloseRouletteBag() {
    if (rouletteBag) {
        rouletteBag->Close();
        Remove(*rouletteBag);
    }
    // Each call restarts the cooldown from the current time, whether or not there was a bag to
    // close.
    SetRouletteBagSpawnTime(After(gameController ? GameSettings().TowerBagCooldownTime() : 0.0f));
}

void BonusPickupController::OnMediumCurrencyBagRewarded() {
    CloseMediumCurrencyBag();
    mediumCurrencyOwed_ = true;
    StartCoroutine(_MediumCurrencyAward());
}

void BonusPickupController::CloseMediumCurrencyBag() {
    if (mediumCurrencyBag) {
        mediumCurrencyBag->Close();
        Remove(*mediumCurrencyBag);
    }
    SetMediumCurrencySpawnTime(After(gameController ? GameSettings().MediumCurencyCooldownTime() : 0.0f));
}

float BonusPickupController::AwardDelay() const {
    return gameController && gameController->artSettings ? ArtSettings().delayTowerBagSpawning : 0.0f;
}

engine::Routine BonusPickupController::_RouletteAward() {
    const float delay = AwardDelay();
    // The block lasts half a second longer than the wait, so it still holds when the tower upgrade
    // begins.
    gameController->interactionBlocker.Block(InteractionBlockReason::FieldTowerUpgradeSequence, delay + 0.5f);
    co_await engine::WaitForSeconds(delay);
    PayRouletteAward(false);
}

engine::Routine BonusPickupController::_MediumCurrencyAward() {
    co_await engine::WaitForSeconds(AwardDelay());
    PayMediumCurrencyAward();
}

void BonusPickupController::PayRouletteAward(bool atOnce) {
    // The flag makes the payment happen once: if PayOwedRewards paid during the wait, the routine
    // finds it cleared and does nothing.
    if (!rouletteOwed_) {
        return;
    }
    rouletteOwed_ = false;
    // The allowance is used up when a bag's reward is paid.
    SetRouletteBagsRemaining(state.rouletteBagsRemaining - 1);
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    TowerBase* tower = stage != nullptr && stage->spots ? stage->spots->GetRandomStashTower() : nullptr;
    // With no tower in the stash the award ends here, with its share of the allowance already
    // used.
    if (tower == nullptr) {
        return;
    }
    // Before a save the level is raised at once: the animated upgrade would run after the save.
    if (atOnce) {
        tower->RouletteBagLevelUp();
    } else {
        // The stage is not null here, because a tower can only have come from its stash.
        stage->HandleRouletteBagUpgrading(*tower);
    }
}

void BonusPickupController::PayMediumCurrencyAward() {
    // Without a controller the flag stays set, so the award remains owed and a later call can pay
    // it.
    if (!mediumCurrencyOwed_ || !gameController) {
        return;
    }
    mediumCurrencyOwed_ = false;
    const int amount = GameSettings().MediumCurrencyBagReward();
    if (MediumCurrencyController* currency = gameController->mediumCurrency.get()) {
        currency->GainCurrency(BigValue(static_cast<double>(amount)), MediumCurrencySource::BagRV, "N/A");
    }
    // The division drops the remainder: a reward of 10 passes 2 and 10, and a reward below 4
    // passes 0 as the first number.
    AchievementController::ShowMediumCurrencyGain(*gameController, amount / 4, amount);
}

void BonusPickupController::PayOwedRewards() {
    // Either call does nothing when its award is not owed, so this may be called at any time.
    PayRouletteAward(true);
    PayMediumCurrencyAward();
}

} // namespace vyr
