#include "app/AutoPlayer.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPopup.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "battle/LevelManagerScript.h"
#include "battle/RouletteButtonScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/DirectedPlacementScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = vyr::AutoPlayer::Move::Kind;

struct AutoPlayerFixture : vyrtest::GameFixture {
    vyr::AutoPlayer* player = nullptr;

    void StartPlaying(bool acceptOffers = false) {
        Start();
        EndTutorial();
        player = &app.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player->game = *game;
        player->acceptOffers = acceptOffers;
    }
    vyr::StageScript& Stage() { return *game->stageActive; }
    // A clickable button that counts its clicks.
    engine::Button& CountingButton(engine::Transform& parent, const char* name, int& clicks) {
        engine::GameObject& object = engine::RectTransform::Create(name, &parent);
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    vyr::InfoPopup& OpenPage(const char* name) {
        auto& page =
            engine::RectTransform::Create(name, &game->infoBox->transform()).AddComponent<vyr::InfoPopup>();
        game->infoBox->infoStack = page;
        return page;
    }
    // The pool gets a bare tower template, as the scene's will come with the towers' looks.
    vyr::TowerBase& Tower(vyr::TowerLocationScript& spot, int level) {
        vyr::TowerController& towers = *game->levelManager->towers;
        if (!towers.prefab) {
            engine::GameObject& templ = app.world.Instantiate(engine::Prefab{
                "Tower", [](engine::GameObject& root) { root.AddComponent<vyr::TowerBase>(); }});
            templ.SetActive(false);
            towers.prefab = templ.GetComponent<vyr::TowerBase>();
        }
        auto card = game->cardController->GetActiveSlot(vyr::TowerType::STC);
        EXPECT_TRUE(card);
        vyr::TowerBase* tower = towers.Spawn(spot, card, level, ++towerIds, false);
        EXPECT_NE(tower, nullptr);
        return *tower;
    }
    vyr::TowerLocationScript& Spot(const char* name) { return *Stage().spots->GetSpot(name); }
    // Towers go before the cards they point at (the scene's teardown order does not guarantee it yet).
    void TearDown() override {
        if (game == nullptr || !game->levelManager || !game->levelManager->towers) {
            return;
        }
        vyr::TowerController& towers = *game->levelManager->towers;
        for (const auto& tower : std::vector<engine::Ref<vyr::TowerBase>>(towers.ActiveTowers().begin(),
                                                                          towers.ActiveTowers().end())) {
            engine::Object::DestroyImmediate(&tower->gameObject());
        }
        if (towers.prefab) {
            engine::Object::DestroyImmediate(&towers.prefab->gameObject());
        }
    }
    int towerIds = 100;
};

// An offer page with a video button and, maybe, a close button: the policy picks the button, and without
// a fitting one the back key answers.
struct AnswerCase {
    bool accept;
    bool withDeclineButton;
    int acceptClicks;
    int declineClicks;
};

struct AnswerFixture : AutoPlayerFixture, testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerFixture, AnswersAPageByItsPolicy) {
    const AnswerCase& c = GetParam();
    StartPlaying(c.accept);
    int accepted = 0;
    int declined = 0;
    vyr::InfoPopup& page = OpenPage("OfferPage");
    CountingButton(page.transform(), "WatchVideo", accepted);
    if (c.withDeclineButton) {
        // Beside the other, so each has its own spot to be tapped.
        CountingButton(page.transform(), "CloseButton", declined)
            .transform()
            .SetLocalPosition({0.0f, -300.0f, 0.0f});
    }
    const vyr::AutoPlayer::Move move = player->Decide();
    EXPECT_EQ(move.kind, Kind::Answer);
    EXPECT_EQ(move.button == nullptr, !c.accept && !c.withDeclineButton) << "the back key answers";
    Frames(4);
    EXPECT_EQ(accepted, c.acceptClicks);
    EXPECT_EQ(declined, c.declineClicks);
    EXPECT_GE(player->MovesMade(), 1);
}

INSTANTIATE_TEST_SUITE_P(Policies, AnswerFixture,
                         testing::Values(AnswerCase{true, true, 1, 0}, AnswerCase{false, true, 0, 1},
                                         AnswerCase{false, false, 0, 0}));

TEST_F(AutoPlayerFixture, CallsTheBossWhileTheStageRepeatsTheWaveBeforeIt) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0); // no buy comes first
    EXPECT_NE(player->Decide().kind, Kind::FightBoss);
    Stage().SetRepeatCurrentWave(true);
    game->TopBar()->UpdateFightBossButtonVisibility();
    ASSERT_EQ(player->Decide().kind, Kind::FightBoss);
    Frames(4);
    // The click went through the event system to the button, which asked the level manager.
    EXPECT_TRUE(game->levelManager->progressToNextWaveRequested);
}

TEST_F(AutoPlayerFixture, BuysThroughTheBuyButtonWhenATowerIsAffordableAndTheStashHasRoom) {
    StartPlaying();
    ASSERT_TRUE(game->levelManager->stashUI->buttonRoulette) << "the scene's buy button";
    Stage().state.money = vyr::BigValue(0.0);
    EXPECT_NE(player->Decide().kind, Kind::Buy) << "nothing to pay with";
    Stage().state.money = Stage().GetRoulettePrice();
    const std::size_t freeStash = Stage().spots->GetAvailableStashSpots().size();
    ASSERT_EQ(player->Decide().kind, Kind::Buy);
    Frames(4);
    EXPECT_EQ(Stage().Money(), vyr::BigValue(0.0)) << "the click paid for a tower";
    EXPECT_EQ(Stage().spots->GetAvailableStashSpots().size(), freeStash - 1);
}

TEST_F(AutoPlayerFixture, FollowsTheTutorialsHandFirst) {
    StartPlaying();
    auto& hand = app.world.CreateGameObject("Hand").AddComponent<vyr::DirectedPlacementScript>();
    Stage().directedPlacement = hand;
    hand.Setup(Spot("Stash1").transform(), Spot("TowerLocation2").transform());
    const vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag);
    EXPECT_EQ(move.from, &Spot("Stash1").transform());
    EXPECT_EQ(move.to, &Spot("TowerLocation2").transform());
    hand.Hide();
    EXPECT_NE(player->Decide().kind, Kind::Drag);
}

TEST_F(AutoPlayerFixture, MergesEqualTowersOntoTheBoardAndPlacesStashTowersOnFreeSpots) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0); // no buy comes first
    vyr::TowerBase& onBoard = Tower(Spot("TowerLocation1"), 1);
    vyr::TowerBase& inStash = Tower(Spot("Stash1"), 1);
    Frames(1);
    vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &inStash.transform());
    EXPECT_EQ(move.to, &Spot("TowerLocation1").transform());

    inStash.data.level = 2;
    move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &inStash.transform()) << "no pair: the stash tower goes to a free board spot";
    EXPECT_NE(move.to, &onBoard.transform());
    EXPECT_NE(move.what.find("place"), std::string::npos) << move.what;
}

} // namespace
