/*
 * Runs an event stage where towers arrive by countdown instead of by purchase. Each frame takes in
 * bought boosts first and then, unless paused, lowers the countdown, hands out a tower when one is
 * due and a stash spot is free, and runs the shared event step. In memory the record is split
 * between `state` and `eventStageState`; loading separates the two and saving joins them. The
 * stamp of the last tower handed out is what the time away is measured from.
 */
#include "battle/EventStageBossAutoSpawn.h"

#include "battle/BossAutoSpawnBalanceController.h"
#include "economy/Purchaser.h"
#include "engine/Image.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace vyr {

const BossAutoSpawnBalance& EventStageBossAutoSpawn::EventBalance() const {
    // Another balance holder is a set-up error: the cast throws std::bad_cast.
    return dynamic_cast<const BossAutoSpawnBalanceController&>(*balanceController).EventBalance();
}

EventStageBossAutoSpawn::BossAutoSpawnState EventStageBossAutoSpawn::EventStageState() const {
    BossAutoSpawnState record = eventStageState;
    // Overwrites just the base part of the copy, because play changes `state` and not the stage
    // part inside eventStageState.
    static_cast<StageState&>(record) = state;
    return record;
}

// ---- the record ----

BaseStageState* EventStageBossAutoSpawn::TryLoadState(const std::string& stageName) {
    std::optional<BossAutoSpawnState> stored = LoadState<BossAutoSpawnState>(SaveGame(), stageName);
    if (!stored) {
        return nullptr;
    }
    // Copied out before the next line moves the stored record away.
    state = static_cast<const StageState&>(*stored);
    eventStageState = std::move(*stored);
    return &state;
}

// No start money, no towers carried over, no offer check.
BaseStageState* EventStageBossAutoSpawn::CreateNewState() {
    eventStageState = BossAutoSpawnState{};
    state = StageState{};
    state.endlessInvasions = 0;
    return &state;
}

void EventStageBossAutoSpawn::SaveState(const std::string& id) {
    if (baseState == nullptr) {
        StageScript::SaveState(id);
        return;
    }
    SaveGame().SetObject(id, EventStageState());
}

// ---- set-up ----

void EventStageBossAutoSpawn::OnInitializeStageSpecific() {
    EventStageCore::OnInitializeStageSpecific();
    spawnTower = EventBalance().spawnTowerInterval;
}

// ---- the tower timer ----

RouletteButtonScript* EventStageBossAutoSpawn::BuyButton() const {
    return stashUI ? stashUI->buttonRoulette.get() : nullptr;
}

bool EventStageBossAutoSpawn::PauseSpawning() const {
    // A missing game controller counts as paused, so the callers that test this first can rely on
    // having one.
    return !gameController || gameController->IsPaused() || gameController->IsFoldOutOpened() ||
           IsShowingInfoPage();
}

bool EventStageBossAutoSpawn::CanSpawnTower() const {
    return spawnTower <= 0.0f && spots && !spots->IsStashFull();
}

bool EventStageBossAutoSpawn::BuyTowerOverride() {
    if (!PauseSpawning()) {
        // Presses can push the countdown below zero; the tower itself is handed out by the next
        // HandleUpdate that finds a free spot.
        spawnTower -= EventBalance().spawnTowerClickReduction;
    }
    return true;
}

void EventStageBossAutoSpawn::HandleUpdate() {
    // Runs before the pause test, so boosts bought while a page is open take effect at once.
    ConsumeOfferStats();
    if (PauseSpawning()) {
        return;
    }
    // A spawnSpeed of 2 halves the wait. With a full stash the countdown keeps falling below zero,
    // so a tower arrives in the first unpaused frame with a free spot; the surplus is then lost,
    // as the countdown restarts at a full interval.
    spawnTower -= engine::Time::deltaTime() * eventStageState.spawnSpeed;
    if (CanSpawnTower()) {
        SpawnOrQueueTower();
        eventStageState.lastTowerSpawn = IGameController::CurrentTime();
        spawnTower = EventBalance().spawnTowerInterval;
    }
    ShowTimer();
    EventStageCore::HandleUpdate();
}

void EventStageBossAutoSpawn::ShowTimer() const {
    RouletteButtonScript* button = BuyButton();
    if (button != nullptr && button->fillBarRoulette) {
        // The bounds are reversed so that the bar grows as time runs down: with an interval of 10,
        // a countdown of 10 gives 0 and 4 gives 0.6.
        button->fillBarRoulette->SetFillAmount(
            engine::Mathf::InverseLerp(EventBalance().spawnTowerInterval, 0.0f, spawnTower));
    }
}

// The time away is read on the game controller's clock: it runs on the device's monotonic clock and never
// reads behind the saved last time online. A stamp that still lies ahead of it (a clock set back) grants
// nothing and starts the count again from now; a clock set forward grants at most one tower per free
// stash spot.
void EventStageBossAutoSpawn::HandleOfflineActions() {
    const DateTime now = IGameController::CurrentTime();
    // The first run only sets the flag and the stamp, which gives later runs a valid time to count
    // from.
    if (!eventStageState.spawnOfflineTowers) {
        eventStageState.spawnOfflineTowers = true;
        eventStageState.lastTowerSpawn = now;
        return;
    }
    const std::int64_t elapsedTicks = now.Ticks() - eventStageState.lastTowerSpawn.ToUniversalTime().Ticks();
    if (elapsedTicks < 0) {
        eventStageState.lastTowerSpawn = now;
        return;
    }
    const int freeSpots = spots ? static_cast<int>(spots->GetAvailableStashSpots().size()) : 0;
    const double seconds = static_cast<double>(elapsedTicks) / static_cast<double>(DateTime::TicksPerSecond);
    const double interval = EventBalance().spawnTowerInterval;
    // After 95 seconds with an interval of 30, 3 towers are due; with 2 free spots 2 are given. An
    // interval of 0 cannot be divided by and fills every free spot instead.
    const double due = interval > 0.0 ? std::floor(seconds / interval) : static_cast<double>(freeSpots);
    // The smaller value is taken before the conversion, so a very long absence cannot overflow the
    // int.
    const int towers = static_cast<int>(std::min(due, static_cast<double>(freeSpots)));
    // The stamp stays as it is here, so a short absence or a full stash does not lose the time
    // gathered so far.
    if (towers < 1) {
        return;
    }
    for (int i = 0; i < towers; ++i) {
        SpawnOrQueueTower();
    }
    eventStageState.lastTowerSpawn = now;
}

// ---- bosses and bought boosts ----

void EventStageBossAutoSpawn::HandleWaveRewards() {
    const int total = state.waveTotal;
    const int perInvasion = InvasionWaveCount();
    if (perInvasion > 0 && IsBossWave(total)) {
        const int bosses = total / perInvasion;
        // bossesDefeated is lifted to the count reached, so rewarding the same wave again does not
        // raise the level twice.
        if (eventStageState.bossesDefeated < bosses) {
            ++eventStageState.levelRoulette;
            eventStageState.bossesDefeated = bosses;
        }
        HandleRouletteLevel(RouletteUpgradeSource::Event);
    }
    EventStageCore::HandleWaveRewards();
}

void EventStageBossAutoSpawn::ConsumeOfferStats() {
    const AppContext* app = AppContext::Current();
    Purchaser* purchaser = app != nullptr ? app->PurchaserIAP() : nullptr;
    Purchaser::IAPEventStats* stats = purchaser != nullptr ? purchaser->ConsumableEventStats() : nullptr;
    if (stats == nullptr || stats->IsEmpty()) {
        return;
    }
    eventStageState.levelRoulette += stats->spawnLevels;
    // Each boost is zeroed once it is added; this method runs every frame and would otherwise add
    // it again.
    stats->spawnLevels = 0;
    HandleRouletteLevel(RouletteUpgradeSource::Event);
    eventStageState.spawnSpeed += static_cast<float>(stats->spawnSpeed);
    stats->spawnSpeed = 0;
    stats->save_dirty = true;
}

} // namespace vyr
