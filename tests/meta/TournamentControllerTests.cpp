#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "app/GameSettings.h"
#include "engine/GameObject.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"

#include <gtest/gtest.h>

namespace {

// A game with a player and the tournament; first place earns two Beginner boxes.
struct TournamentFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::PlayerController* player = nullptr;
    vyr::TournamentController* tournament = nullptr;

    TournamentFixture() {
        appController.gameObject().SetActive(true);
        vyr::LootboxDefinition beginner;
        beginner.name = "Beginner_1";
        beginner.boxType = vyr::LootBoxType::Beginner;
        settings.lootboxes.generic.push_back(beginner);
        settings.lootboxes.UpdateList();
        vyr::TournamentSettings::TournamentRewardData first;
        first.place = 1;
        first.lootbox = {vyr::LootBoxType::Beginner, 2};
        settings.tournamentsObj.settings.rewards = {first};
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        player = &app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        player->Initialize(*game);
        game->playerController = *player;
        tournament = &app.world.CreateGameObject("Tournament").AddComponent<vyr::TournamentController>();
        tournament->Initialize(*game, *player);
    }
    void PlayerAt(int rank) {
        tournament->contestants.clear();
        for (int place = 1; place <= 3; ++place) {
            tournament->contestants.push_back(
                {"row", vyr::BigValue(10.0 - place), place == rank, vyr::BigValue(0.0)});
        }
    }
};

TEST_F(TournamentFixture, AcceptingTheRewardQueuesTheRanksBoxesAndStartsTheNextTournament) {
    PlayerAt(1);
    EXPECT_EQ(tournament->PlayerRank(), 1);
    EXPECT_TRUE(tournament->AcceptReward());
    EXPECT_EQ(player->LootboxQueueCount(), 2);
    EXPECT_EQ(player->TournamentsPlayed(), 1);
    EXPECT_NE(tournament->CurrentTournamentState(), vyr::TournamentController::ActivityState::Claimed)
        << "a fresh record for the next tournament";
}

TEST_F(TournamentFixture, APlaceWithoutARewardStillCompletesTheTournament) {
    PlayerAt(3);
    EXPECT_EQ(tournament->PlayerRank(), 3);
    EXPECT_FALSE(tournament->AcceptReward());
    EXPECT_EQ(player->LootboxQueueCount(), 0);
    EXPECT_EQ(player->TournamentsPlayed(), 1);
}

TEST_F(TournamentFixture, ThePlayersProgressMovesTheirRowAndNeedsARowAndARunningTournament) {
    tournament->contestants.clear();
    tournament->AddPlayerScore(vyr::BigValue(5.0), vyr::BigValue(1.0));
    EXPECT_TRUE(tournament->contestants.empty()) << "no row is made";
    PlayerAt(3);
    tournament->AddPlayerScore(vyr::BigValue(3.0), vyr::BigValue(4.0));
    EXPECT_EQ(tournament->PlayerRank(), 1) << "7 + 3 passes 9 and 8";
    EXPECT_EQ(tournament->contestants.front().progression, vyr::BigValue(10.0));
    EXPECT_EQ(tournament->contestants.front().score, vyr::BigValue(4.0));
}

TEST_F(TournamentFixture, MilestonesUnlockInOrderAndANegativeIndexIsAThrowAwayState) {
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 0);
    tournament->SetMilestoneUnlocked(0);
    tournament->SetMilestoneUnlocked(1);
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 2);
    tournament->GetMilestoneState(1).claimed = true;
    EXPECT_EQ(tournament->CalculateMilestonesClaimed(), 1);
    tournament->GetMilestoneState(-1).unlocked = true;
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 2);
    EXPECT_FALSE(tournament->GetMilestoneState(-1).unlocked) << "made afresh each time";
    EXPECT_EQ(tournament->OfferState(), vyr::PackOfferAvailability::NotYet);
    tournament->SetOfferState(vyr::PackOfferAvailability::Available);
    EXPECT_EQ(tournament->OfferState(), vyr::PackOfferAvailability::Available);
}

} // namespace
