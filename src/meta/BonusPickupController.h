#pragma once

#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/PersistedGameBehaviour.h"
#include "meta/BonusPickupState.h"

#include <vector>

namespace vyr {

class BonusPickup;
class ICreepScript;
class MediumCurrencyBag;
class MoneyBag;
class Percentage;
class RouletteBag;

// The bonus bags that drop on kills: one bag of each kind; their cooldowns and the roulette allowance are
// saved as "BonusPickup".
class BonusPickupController : public PersistedGameBehaviour<BonusPickupState> {
public:
    static constexpr const char* SAVE_BonusPickup = "BonusPickup";

    engine::Prefab moneyBagPrefab;
    engine::Prefab rouletteBagPrefab;
    engine::Prefab mediumCurrencyBagPrefab;
    engine::Ref<MoneyBag> moneyBag;
    engine::Ref<RouletteBag> rouletteBag;
    engine::Ref<MediumCurrencyBag> mediumCurrencyBag;
    // The bags out on the field (a closing bag is no longer listed).
    std::vector<engine::Ref<BonusPickup>> spawnedBags;

    BonusPickupController() { spawnedBags.reserve(4); }

    DateTime MoneyBagSpawnTime() const { return state.moneyBagSpawnTime; }
    void SetMoneyBagSpawnTime(DateTime time);
    DateTime RouletteBagSpawnTime() const { return state.rouletteBagSpawnTime; }
    void SetRouletteBagSpawnTime(DateTime time);
    DateTime MediumCurrencySpawnTime() const { return state.mediumCurrencySpawnTime; }
    void SetMediumCurrencySpawnTime(DateTime time);
    DateTime RouletteBagResetTime() const { return state.rouletteBagResetTime; }
    void SetRouletteBagResetTime(DateTime time);
    int RouletteBagsRemaining() const { return state.rouletteBagsRemaining; }
    void SetRouletteBagsRemaining(int remaining);

    // Every frame: the timed bags close at their hide time, then the roulette allowance refills when due.
    void HandleUpdate() override;
    // A creep killed: each eligible kind rolls for a drop at its position.
    void HandleKilledEnemy(const ICreepScript& enemy);
    // Rolls 1..99 against the chance; drops unless another bag lies within the minimum distance.
    bool TrySpawn(BonusPickup& bag, engine::Vector3 position, const Percentage& chance);

    // Closes the money bag and starts its cooldown.
    void OnMoneyBagRewarded();
    // Closes the money bag without a cooldown (the boss was called).
    void CloseMoneyBag();
    void OnRouletteBagRewarded();
    // Closes the roulette bag and starts its cooldown.
    void CloseRouletteBag();
    void OnMediumCurrencyBagRewarded();
    // Closes the medium-currency bag and starts its cooldown.
    void CloseMediumCurrencyBag();

    // An award whose video was watched but whose wait has not run out: paid now (before a save or a scene
    // move), so the watched video is never lost.
    void PayOwedRewards();
    bool HasOwedRewards() const { return rouletteOwed_ || mediumCurrencyOwed_; }
    // The game time the battle has run since the scene was built: it stands still while a page holds the
    // game. Kept in double precision, so when a bag runs out does not drift with how long the game has run.
    double GameClock() const { return gameClock_; }
    // The active stage's stash holds a tower.
    bool StashHasTower() const;

protected:
    std::string PersistedFieldName() const override { return SAVE_BonusPickup; }
    // Loads the record, then makes the three bags from their templates.
    void OnInitialize() override;

private:
    void Remove(const BonusPickup& bag);
    float AwardDelay() const;
    engine::Routine _RouletteAward();
    engine::Routine _MediumCurrencyAward();
    void PayRouletteAward(bool atOnce);
    void PayMediumCurrencyAward();

    double gameClock_ = 0.0;
    bool rouletteOwed_ = false;
    bool mediumCurrencyOwed_ = false;
};

} // namespace vyr
