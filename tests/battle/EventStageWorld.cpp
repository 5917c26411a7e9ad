/*
 * Wires the world in an order its parts depend on. The clock comes first, then the controllers and
 * the balance, and the stash spots last. The board is initialized with its spots already listed,
 * each spot is then unlocked, and the unlocked list is recalculated from the result.
 */
#include "battle/EventStageWorld.h"

#include "app/GameController.h"

namespace vyrtest {

EventStageWorld::EventStageWorld() {
    platform::DeviceClock::Instance().Reset(
        {[this] { return device.system; }, [this] { return device.monotonic; }, [] { return 0; }});
    cards.activeSlots[0] = w.Card(vyr::TowerType::STC);
    w.game.cardController = cards;
    w.game.stageActive = stage;
    w.game.playerController = player;
    player.Initialize(w.game);
    w.game.tournament = tournament;
    tournament.Initialize(w.game, player);
    stage.gameController = w.game;
    stage.balanceController = balance;
    stage.spots = board;
    balance.stageBalanceA.invasionWaveCount = 3;
    balance.stageBalanceA.stageStartWave = 0;
    balance.Init(vyr::CohortType::Control);
    stage.currentBalance = balance.stageBalanceA;
    for (int i = 0; i < 4; ++i) {
        vyr::TowerLocationScript& spot = w.Spot({static_cast<float>(i), -5.0f, 0.0f}, true);
        spot.gameObject().SetName("Stash" + std::to_string(i));
        board.spotsStash.emplace_back(spot);
        board.spotsTowerAll.emplace_back(spot);
        stash.push_back(&spot);
    }
    board.Initialize(stage);
    for (vyr::TowerLocationScript* spot : stash) {
        spot->Initialize(w.game);
        spot->Unlock(true);
    }
    board.RecalcUnlocked(true);
}

EventStageWorld::~EventStageWorld() {
    // The clock is shared and its sources point into this object, so the system sources must be
    // back before it is gone.
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

} // namespace vyrtest
