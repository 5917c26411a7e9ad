/*
 * Builds a small running game for tests of an event stage. The members are created in the order
 * written, so the tower world comes first and the rest hang their components on it; the
 * constructor then connects them. Tests move time with Advance, read it with Now and count results
 * with TowersInStash.
 */
#pragma once

#include "battle/BossAutoSpawnBalanceController.h"
#include "battle/EventStageBossAutoSpawn.h"
#include "cards/CardController.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "platform/DeviceClock.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerWorld.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vyrtest {

// A running game with the automatic-spawn event stage "Event_Boss-1": four open stash spots, one equipped
// card, a tournament and a player, and a device clock the test moves (milliseconds).
struct EventStageWorld {
    struct Device {
        std::int64_t system = 1'700'000'000'000;
        std::int64_t monotonic = 0;
    };

    TowerWorld w;
    Device device;
    vyr::CardController& cards = w.app.world.CreateGameObject("Cards").AddComponent<vyr::CardController>();
    engine::GameObject& stageObject = w.app.world.CreateGameObject("Event_Boss-1");
    vyr::BossAutoSpawnBalanceController& balance =
        stageObject.AddComponent<vyr::BossAutoSpawnBalanceController>();
    vyr::EventStageBossAutoSpawn& stage = stageObject.AddComponent<vyr::EventStageBossAutoSpawn>();
    vyr::TowerSpotController& board =
        w.app.world.CreateGameObject("Board").AddComponent<vyr::TowerSpotController>();
    vyr::TournamentController& tournament =
        w.app.world.CreateGameObject("Tournament").AddComponent<vyr::TournamentController>();
    vyr::PlayerController& player =
        w.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    // Plain pointers that own nothing, filled by the constructor; they are valid only as long as
    // the spots themselves exist.
    std::vector<vyr::TowerLocationScript*> stash;

    EventStageWorld();
    ~EventStageWorld();

    // Only the monotonic source moves, so a changed system clock stays a separate case. Fractions
    // below a millisecond are cut off.
    void Advance(double seconds) { device.monotonic += static_cast<std::int64_t>(seconds * 1000.0); }
    vyr::DateTime Now() const { return vyr::BaseGameController::CurrentTime(); }
    int TowersInStash() const {
        int count = 0;
        for (const vyr::TowerLocationScript* spot : stash) {
            count += spot->CurrentTower ? 1 : 0;
        }
        return count;
    }
};

} // namespace vyrtest
