#pragma once

#include "battle/BossAutoSpawnBalance.h"
#include "battle/EventStageCore.h"
#include "game/IEventStageBossAutoSpawn.h"

namespace vyr {

class RouletteButtonScript;

// The automatic-spawn event stage: no money; a free tower arrives in the stash on a timer that the buy
// button only shortens, towers also arrive for the time away, and every defeated boss raises the level
// of the towers it hands out.
class EventStageBossAutoSpawn : public EventStageCore, public IEventStageBossAutoSpawn {
public:
    // The record's own fields; its stage-record part lives in `state`, which is authoritative.
    BossAutoSpawnState eventStageState;
    // Seconds left until the next free tower.
    float spawnTower = 0.0f;

    // The record as saved: `state` with this stage's own fields.
    BossAutoSpawnState EventStageState() const;
    const BossAutoSpawnBalance& EventBalance() const;
    const EventStageBalance& GetEventBalance() const override { return EventBalance(); }

    bool UsesMoney() const override { return false; }
    int RouletteLevel() const override { return eventStageState.levelRoulette; }
    void SetRouletteLevel(int level) override { eventStageState.levelRoulette = level; }
    // Unless spawning is paused, a press takes the balance's reduction off the timer; never buys.
    bool BuyTowerOverride() override;
    // Towers for the time away since the last one was handed out (none on the first run).
    void HandleOfflineActions() override;
    void HandleWaveRewards() override;
    void HandleUpdate() override;
    void ConsumeOfferStats() override;
    void SaveState(const std::string& id) override;

    // The timer ran out and the stash has a free spot.
    bool CanSpawnTower() const;
    // The game is paused, the fold-out menu is open or a page is showing.
    bool PauseSpawning() const;

protected:
    BaseStageState* TryLoadState(const std::string& stageName) override;
    BaseStageState* CreateNewState() override;
    void OnInitializeStageSpecific() override;
    void InitializeStashUIStageTypeSpecific() override {}

private:
    // The buy button's fill: empty at a full interval, full when the timer runs out.
    void ShowTimer() const;
    RouletteButtonScript* BuyButton() const;
};

} // namespace vyr
