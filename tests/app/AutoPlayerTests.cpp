#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "app/UIResourced.h"
#include "battle/FirstStageScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PackOffer.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "game/CardData.h"
#include "game/CardLevelUpRequirement.h"
#include "game/InfoPopup.h"
#include "game/InteractionBlocker.h"
#include "game/Wave.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusPickupUI.h"
#include "meta/BonusUIController.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/WorldMapButton.h"
#include "support/LogCapture.h"
#include "towers/CardState.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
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

    // Past every tutorial, at the wave that opens the world map, with no money for towers: what the player
    // does next is a card errand.
    void StartOnTheCardErrands() {
        StartPlaying();
        game->tutorialController->SkipAll();
        Stage().state.money = vyr::BigValue(0.0);
        game->playerController->SetWave(game->stageActive->WaveActivateWorldMap());
        Frames(1);
    }
    // Frames with the device's clock moving along (touch blocks run on it).
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / vyrtest::frame); ++i) {
            device.Advance(vyrtest::frame);
            app.world.Step(vyrtest::frame);
        }
    }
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
    vyr::TowerBase& Tower(vyr::TowerLocationScript& spot, int level,
                          vyr::TowerType type = vyr::TowerType::STC) {
        vyr::TowerController& towers = *game->levelManager->towers;
        if (!towers.prefab) {
            engine::GameObject& templ = app.world.Instantiate(engine::Prefab{
                "Tower", [](engine::GameObject& root) { root.AddComponent<vyr::TowerBase>(); }});
            templ.SetActive(false);
            towers.prefab = templ.GetComponent<vyr::TowerBase>();
        }
        auto card = game->cardController->GetActiveSlot(type);
        EXPECT_TRUE(card);
        vyr::TowerBase* tower = towers.Spawn(spot, card, level, ++towerIds, false);
        EXPECT_NE(tower, nullptr);
        return *tower;
    }
    vyr::TowerLocationScript& Spot(const char* name) { return *Stage().spots->GetSpot(name); }
    // Every open board spot gets a tower, each a level above the one before (no two can merge); the
    // first, weakest one is returned.
    vyr::TowerBase& FillBoard(int firstLevel) {
        vyr::TowerBase* weakest = nullptr;
        int level = firstLevel;
        for (const auto& spot : Stage().spots->unlockedSpotsTowers) {
            vyr::TowerBase& tower = Tower(*spot, level++);
            weakest = weakest != nullptr ? weakest : &tower;
        }
        EXPECT_NE(weakest, nullptr) << "the stage opens board spots";
        return *weakest;
    }
    std::vector<vyr::TowerLocationScript*> StashSpots() {
        std::vector<vyr::TowerLocationScript*> spots;
        for (const auto& spot : Stage().spots->unlockedSpotsStash) {
            spots.push_back(spot.get());
        }
        return spots;
    }
    void AskForTheBoss() {
        Stage().SetRepeatCurrentWave(true);
        game->levelManager->progressToNextWaveRequested = false;
        game->TopBar()->UpdateFightBossButtonVisibility();
    }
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

// The offer popup's buy button costs real money: under either policy the player closes the popup.
struct OfferPopupFixture : AutoPlayerFixture, testing::WithParamInterface<bool> {};

TEST_P(OfferPopupFixture, ClosesTheOfferPopupAndNeverBuysItsPack) {
    StartPlaying(GetParam());
    int bought = 0;
    int closed = 0;
    vyr::InfoPopup& page = OpenPage("Offers");
    engine::Button& buy = CountingButton(page.transform(), "OfferPack", bought);
    buy.gameObject().AddComponent<vyr::PackOffer>();
    CountingButton(page.transform(), "Close", closed).transform().SetLocalPosition({0.0f, -300.0f, 0.0f});
    const vyr::AutoPlayer::Move move = player->Decide();
    EXPECT_EQ(move.kind, Kind::Answer);
    EXPECT_NE(move.button, &buy.gameObject());
    Frames(4);
    EXPECT_EQ(bought, 0) << "a purchase for money is never the player's move";
    EXPECT_TRUE(closed == 1 || move.button == nullptr) << "the close button or the back key answers";
}

INSTANTIATE_TEST_SUITE_P(Policies, OfferPopupFixture, testing::Bool());

INSTANTIATE_TEST_SUITE_P(Policies, AnswerFixture,
                         testing::Values(AnswerCase{true, true, 1, 0}, AnswerCase{false, true, 0, 1},
                                         AnswerCase{false, false, 0, 0}));

// The scene's own pages: the goal page's "Claim" and the name prompt's "Confirm" either way, a bag popup's
// video only when accepting offers.
TEST_F(AutoPlayerFixture, AnswersTheGoalPageTheNamePromptAndTheBagPopups) {
    struct Case {
        vyr::LazyScreens screen;
        bool accept;
        const char* button;
    };
    for (const Case& c : {Case{vyr::LazyScreens::GoalCompleted, false, "Claim"},
                          Case{vyr::LazyScreens::AskUsername, false, "Confirm"},
                          Case{vyr::LazyScreens::AskUsername, true, "Confirm"},
                          Case{vyr::LazyScreens::MoneyBagUI, false, "Close"},
                          Case{vyr::LazyScreens::MediumCurrencyBagUI, true, "Accept"}}) {
        SCOPED_TRACE(vyr::ToString(c.screen));
        if (player == nullptr) {
            StartPlaying(c.accept);
            player->SetEnabled(false); // only asked here
        }
        player->acceptOffers = c.accept;
        game->infoBox->ResourcedUI()->RequestModal(c.screen);
        Frames(10);
        vyr::InfoPopup* page = game->infoBox->ResourcedUI()->GetInstance(c.screen, false, false);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(game->infoBox->infoStack.get(), page);
        if (auto* bag = dynamic_cast<vyr::BonusPickupUI*>(page)) {
            // As when a video can play.
            bag->activeButton->gameObject().SetActive(true);
            bag->notActiveButton->SetActive(false);
            bag->SetEnabled(false);
        }
        const vyr::AutoPlayer::Move move = player->Decide();
        ASSERT_NE(move.button, nullptr);
        EXPECT_EQ(move.button->Name(), c.button);
        page->ForceClose();
        Frames(10);
    }
}

// The reward popups: the daily gems are claimed and the offline earnings collected, so a headless run
// never waits on them.
TEST_F(AutoPlayerFixture, ClaimsTheDailyGemsAndCollectsTheOfflineEarnings) {
    StartPlaying();
    const double gems = game->premium->Balance().ToDouble();
    game->infoBox->PushDailyGemsReward();
    Play(3.0f);
    EXPECT_DOUBLE_EQ(game->premium->Balance().ToDouble() - gems,
                     game->GameSettings().premiumCurrencyDailyReward);
    game->timerBonusMoney = -1.0f;
    game->CalculateOfflineEarnings(vyr::BaseGameController::CurrentTime().AddSecondsClamped(-7200.0));
    ASSERT_GT(game->offlineEarnings, vyr::BigValue());
    Play(3.0f);
    EXPECT_EQ(game->offlineEarnings, vyr::BigValue()) << "collected";
    EXPECT_EQ(game->infoBox->infoStack.get(), nullptr) << "no page left open";
}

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

// A lost boss brings the repeated wave back: the same board does not call it again at once, a stronger
// board does, and so does the same board once the retry time has passed.
TEST_F(AutoPlayerFixture, CallsALostBossAgainOnceTheBoardIsStrongerOrAWhileHasPassed) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    player->bossRetrySeconds = 3.0f;
    vyr::TowerBase& tower = Tower(*Stage().spots->unlockedSpotsTowers.front(), 2);
    // Each look gives the player a little more than the half second a press blocks touches for.
    constexpr float look = 0.6f;
    int clicks = 0;
    game->TopBar()->fightBossButtonTransform->GetComponent<engine::Button>()->onClick.AddListener(
        [&clicks] { ++clicks; });
    const auto calls = [&clicks] { return std::exchange(clicks, 0) > 0; };
    AskForTheBoss();
    Play(look);
    ASSERT_TRUE(calls()) << "the first call";

    AskForTheBoss(); // lost: the stage repeats the wave before the boss
    Play(look);
    EXPECT_FALSE(calls()) << "the same board would lose again";
    ++tower.data.level;
    Play(look);
    EXPECT_TRUE(calls()) << "the board shoots harder now";

    AskForTheBoss();
    Play(look);
    EXPECT_FALSE(calls());
    Play(3.0f);
    EXPECT_TRUE(calls()) << "the retry time has passed";
}

// The boss-retry hint holds the waves: waiting for a stronger board would wait for good, so the player
// presses the button the hint points at.
TEST_F(AutoPlayerFixture, CallsTheBossAtOnceWhenTheBossRetryHintPointsAtIt) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    game->tutorialController->SkipAll();
    AskForTheBoss();
    Play(0.6f);
    ASSERT_TRUE(game->levelManager->progressToNextWaveRequested) << "the first call";

    AskForTheBoss(); // lost: the same board would wait
    EXPECT_NE(player->Decide().kind, Kind::FightBoss);
    Stage().ClearWave(); // the first cleared repeated wave brings the hint
    ASSERT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::BOSS_RETRY);
    EXPECT_EQ(player->Decide().what, "call the boss");
    Play(0.6f);
    EXPECT_TRUE(game->levelManager->progressToNextWaveRequested);
    EXPECT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::PLAYING9);
    EXPECT_EQ(game->tutorialController->HasRetriedBoss(), 1);
}

TEST_F(AutoPlayerFixture, OpensTheWorldMapOnceItsButtonMarksANewIsland) {
    StartPlaying();
    ASSERT_TRUE(game->TopBar() && game->TopBar()->worldMapButton);
    vyr::WorldMapButton& button = *game->TopBar()->worldMapButton;
    EXPECT_NE(player->Decide().what, "open the world map") << "no mark yet";
    button.ShowNewlyUnlocked();
    EXPECT_NE(player->Decide().what, "open the world map") << "the first stage's button is locked yet";
    game->playerController->SetWave(game->stageActive->WaveActivateWorldMap());
    Frames(1);
    button.ShowNewlyUnlocked();
    const vyr::AutoPlayer::Move move = player->Decide();
    EXPECT_EQ(move.kind, Kind::Answer);
    EXPECT_EQ(move.button, button.worldMap.get());
    EXPECT_EQ(move.what, "open the world map");
}

// A reached goal's page gives the goal box; leaving for the map first would lose it.
TEST_F(AutoPlayerFixture, ClaimsAReachedGoalBeforeItOpensTheWorldMap) {
    StartPlaying();
    vyr::WorldMapButton& button = *game->TopBar()->worldMapButton;
    game->playerController->SetWave(game->stageActive->WaveActivateWorldMap());
    Frames(1);
    button.ShowNewlyUnlocked();
    Stage().state.reachedGoal = true;
    EXPECT_NE(player->Decide().what, "open the world map") << "the goal box is not claimed yet";
    Stage().state.receivedGoalChest = true;
    EXPECT_EQ(player->Decide().what, "open the world map");
}

// A stage that sends armoured creeps, an owned armour-breaking card that is not equipped: the player opens
// the collection through the bottom bar and goes for the card there (the anti-air card goes the same way
// where flying creeps come).
TEST_F(AutoPlayerFixture, OpensTheCollectionForAnOwnedArmourBreakingCardWhereArmouredCreepsCome) {
    // No feature tutorial leads the way: the player goes by itself.
    StartOnTheCardErrands();
    ASSERT_TRUE(Stage().currentBalance);
    // Four families fill the four slots; the armour-breaking card comes fifth.
    for (const vyr::CardID card :
         {vyr::CardID::C_TowerFreeze, vyr::CardID::C_TowerSplash, vyr::CardID::C_TowerPoison}) {
        game->cardController->AddCard(card);
    }
    game->cardController->AddCard(vyr::CardID::C_TowerArmorBreaking);
    ASSERT_FALSE(game->cardController->HasActiveCard(vyr::TowerType::AB));
    EXPECT_NE(player->Decide().what.rfind("open the collection to equip", 0), 0u)
        << "no armoured creeps on this stage yet";
    vyr::Wave armoured;
    armoured.resistance = vyr::TowerType::AB;
    Stage().currentBalance->enemyTypes.push_back(armoured);
    ASSERT_EQ(player->Decide().what.rfind("open the collection to equip", 0), 0u) << player->Decide().what;
    Play(0.6f);
    EXPECT_EQ(game->infoBox->infoStack.get(), static_cast<vyr::InfoPopup*>(game->infoBox->collectionUI()))
        << "the collection is open";
    EXPECT_EQ(player->Decide().what.rfind("collection: ", 0), 0u) << "the player goes for the card";
}

// The owned card the stage calls for follows the collection from one decision to the next, as cards
// leave it and others come.
TEST_F(AutoPlayerFixture, TheCardItEquipsFollowsTheCollectionFromOneDecisionToTheNext) {
    StartOnTheCardErrands();
    ASSERT_TRUE(Stage().currentBalance);
    vyr::CardController& cards = *game->cardController;
    for (const vyr::CardID card :
         {vyr::CardID::C_TowerFreeze, vyr::CardID::C_TowerSplash, vyr::CardID::C_TowerPoison}) {
        cards.AddCard(card);
    }
    for (const vyr::TowerType kind : {vyr::TowerType::AB, vyr::TowerType::AIR}) {
        vyr::Wave wave;
        wave.resistance = kind;
        Stage().currentBalance->enemyTypes.push_back(wave);
    }
    const auto equips = [](vyr::CardID card) {
        return "open the collection to equip " + std::to_string(static_cast<int>(card));
    };
    cards.AddCard(vyr::CardID::C_TowerArmorBreaking);
    EXPECT_EQ(player->Decide().what, equips(vyr::CardID::C_TowerArmorBreaking));
    cards.collection.erase(vyr::CardID::C_TowerArmorBreaking);
    cards.AddCard(vyr::CardID::C_TowerAntiAir);
    EXPECT_EQ(player->Decide().what, equips(vyr::CardID::C_TowerAntiAir));
    cards.collection.erase(vyr::CardID::C_TowerAntiAir);
    EXPECT_NE(player->Decide().what.rfind("open the collection to equip", 0), 0u) << "neither is owned";
    cards.AddCard(vyr::CardID::C_TowerArmorBreaking);
    EXPECT_EQ(player->Decide().what, equips(vyr::CardID::C_TowerArmorBreaking));
}

// An owned rarer card of an equipped family shoots harder: the player opens the collection, taps it and
// takes it on the comparison page beside the equipped card, all through taps, and then closes the page.
TEST_F(AutoPlayerFixture, EquipsARarerCardOfAnEquippedFamilyThroughTheCollection) {
    StartOnTheCardErrands();
    vyr::CardController& cards = *game->cardController;
    ASSERT_EQ(cards.GetActiveSlot(vyr::TowerType::STC)->CardIDeither(), vyr::CardID::C_TowerSTC);
    EXPECT_NE(player->Decide().what.rfind("open the collection to equip", 0), 0u) << "nothing better owned";
    cards.AddCard(vyr::CardID::R_TowerSTC);
    cards.SetActiveCard(cards.GetTowerCardSetup(vyr::CardID::C_TowerSTC)); // the new card is not taken
    ASSERT_EQ(cards.GetActiveSlot(vyr::TowerType::STC)->CardIDeither(), vyr::CardID::C_TowerSTC);
    EXPECT_EQ(player->Decide().what,
              "open the collection to equip " + std::to_string(static_cast<int>(vyr::CardID::R_TowerSTC)));
    for (int step = 0;
         step < 100 && cards.GetActiveSlot(vyr::TowerType::STC)->CardIDeither() != vyr::CardID::R_TowerSTC;
         ++step) {
        Play(0.1f);
    }
    EXPECT_EQ(cards.GetActiveSlot(vyr::TowerType::STC)->CardIDeither(), vyr::CardID::R_TowerSTC);
    Play(2.0f);
    EXPECT_EQ(game->infoBox->infoStack.get(), nullptr) << "the collection is closed again";
    EXPECT_NE(player->Decide().what.rfind("open the collection", 0), 0u) << "done";
}

// A daily deal of a card the player works on (here one of an equipped card is on offer), paid with the
// medium currency it has: bought through the bottom bar's shop button and the deal's buy button.
TEST_F(AutoPlayerFixture, BuysADailyDealOfACardItWorksOnWithTheMediumCurrencyItHas) {
    StartOnTheCardErrands();
    vyr::PremiumCurrencyController& premium = *game->premium;
    const std::vector<vyr::CardController::TowerCardStatePtr> slots = game->cardController->filledSlots();
    // Deals are drawn at random: new ones until one is of an equipped card.
    int wanted = -1;
    for (int draw = 0; draw < 200 && wanted < 0; ++draw) {
        premium.GenerateNewDailyDeal();
        for (int i = 0; i < 3 && wanted < 0; ++i) {
            const auto* deal = premium.GetDailyDeal(i);
            const bool equipped = deal != nullptr && deal->card &&
                                  std::any_of(slots.begin(), slots.end(), [deal](const auto& slot) {
                                      return slot && slot->CardIDeither() == deal->card->dropResult.id;
                                  });
            wanted = equipped ? i : -1;
        }
    }
    ASSERT_GE(wanted, 0) << "a deal of an equipped card";
    vyr::MediumCurrencyController& medium = *game->mediumCurrency;
    medium.SetMediumCurrency(vyr::BigValue(0.0));
    EXPECT_NE(player->Decide().what, "open the shop to buy a daily deal") << "nothing to pay with";
    const int price = premium.GetDailyDeal(wanted)->price;
    medium.SetMediumCurrency(vyr::BigValue(static_cast<double>(price)));
    EXPECT_EQ(player->Decide().what, "open the shop to buy a daily deal");
    const auto bought = [&premium] {
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const auto* deal = premium.GetDailyDeal(i);
            count += deal != nullptr && deal->purchased ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(bought(), 0);
    for (int step = 0; step < 100 && bought() == 0; ++step) {
        Play(0.1f);
    }
    EXPECT_EQ(bought(), 1) << "bought by a tap on its buy button";
    EXPECT_LT(medium.MediumCurrency(), vyr::BigValue(static_cast<double>(price)))
        << "paid with the medium currency";
    Play(2.0f);
    EXPECT_EQ(game->infoBox->infoStack.get(), nullptr) << "the shop is closed again";
}

// The roulette card goes up when its copies and the medium currency both pay for its next level, read afresh
// on each decision; either one short leaves it.
TEST_F(AutoPlayerFixture, UpgradesTheRouletteCardOnceItsCopiesAndTheCoinsBothSuffice) {
    StartOnTheCardErrands();
    vyr::CardController& cards = *game->cardController;
    if (!cards.HasCard(vyr::CardID::C_Roulette)) {
        cards.AddCard(vyr::CardID::C_Roulette);
    }
    vyr::CardData& roulette = *cards.GetCard(vyr::CardID::C_Roulette);
    const vyr::CardLevelUpRequirement* row =
        cards.GetOtherCardState(vyr::CardID::C_Roulette).GetLevelUpRequirement();
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->duplicatesNeeded, 0u);
    ASSERT_GT(row->mediumCurrencyNeeded, vyr::BigValue(0.0));
    const std::string upgrade =
        "open the collection to upgrade " + std::to_string(static_cast<int>(vyr::CardID::C_Roulette));
    struct Case {
        bool copies;
        bool coins;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        roulette.available = c.copies ? row->duplicatesNeeded : row->duplicatesNeeded - 1;
        game->mediumCurrency->SetMediumCurrency(c.coins ? row->mediumCurrencyNeeded : vyr::BigValue(0.0));
        EXPECT_EQ(player->Decide().what == upgrade, c.copies && c.coins)
            << "copies " << c.copies << ", coins " << c.coins << ": " << player->Decide().what;
    }
}

TEST_F(AutoPlayerFixture, WaitsWhileTouchesAreBlocked) {
    StartPlaying();
    player->SetEnabled(false); // only asked here
    Stage().state.money = Stage().GetRoulettePrice();
    ASSERT_EQ(player->Decide().kind, Kind::Buy);
    game->interactionBlocker.Block(vyr::InteractionBlockReason::GenericButtonPress, 0.5f);
    EXPECT_EQ(player->Decide().kind, Kind::None) << "a blocked touch would be lost";
    Play(0.6f);
    EXPECT_EQ(player->Decide().kind, Kind::Buy);
}

// A full board: a stash tower that shoots harder than the weakest board tower is dropped onto it, and the
// drop swaps them.
TEST_F(AutoPlayerFixture, SwapsAStrongerStashTowerForTheWeakestBoardTower) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    vyr::TowerBase& weakest = FillBoard(2);
    const std::vector<vyr::TowerLocationScript*> stash = StashSpots();
    ASSERT_FALSE(stash.empty());
    vyr::TowerBase& strong = Tower(*stash.front(), 40);
    vyr::TowerLocationScript* boardSpot = weakest.parent.get();
    Frames(1);
    const vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &strong.transform());
    EXPECT_EQ(move.to, &weakest.transform());
    Frames(static_cast<int>(3.0f / vyrtest::frame));
    EXPECT_EQ(boardSpot->CurrentTower.get(), &strong) << "the strong tower shoots from the board";
    EXPECT_EQ(stash.front()->CurrentTower.get(), &weakest) << "the weak one waits in the stash";
}

// The player keeps what it worked out about a tower's strength between looks: a change of level must show
// in the very next decision, whichever side it is on.
TEST_F(AutoPlayerFixture, SwapsFollowEachChangeOfStrengthFromOneDecisionToTheNext) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    vyr::TowerBase& weakest = FillBoard(2);
    const std::vector<vyr::TowerLocationScript*> stash = StashSpots();
    ASSERT_FALSE(stash.empty());
    ASSERT_GE(Stage().spots->unlockedSpotsTowers.size(), 2u) << "a next weakest on the board";
    vyr::TowerBase& nextWeakest = *Stage().spots->unlockedSpotsTowers[1]->CurrentTower;
    vyr::TowerBase& candidate = Tower(*stash.front(), 1);
    Frames(1);
    EXPECT_NE(player->Decide().kind, Kind::Drag) << "weaker than every board tower";

    candidate.data.level = 40;
    vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &candidate.transform());
    EXPECT_EQ(move.to, &weakest.transform());

    weakest.data.level = 50;
    move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.to, &nextWeakest.transform()) << "the board's weakest is the next one now";

    candidate.data.level = 1;
    EXPECT_NE(player->Decide().kind, Kind::Drag) << "weaker again";
}

// A board tower below another of its kind is a step towards it and stays for a stash tower of another kind:
// the swap takes the weakest tower that tops its kind, and follows each change of levels.
TEST_F(AutoPlayerFixture, KeepsABoardTowerBelowAnotherOfItsKindForATowerOfAnotherKind) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    FillBoard(2); // one kind, levels rising: each but the last is below another
    const auto& board = Stage().spots->unlockedSpotsTowers;
    ASSERT_GE(board.size(), 3u);
    vyr::TowerBase& first = *board.front()->CurrentTower;
    vyr::TowerBase& second = *board[1]->CurrentTower;
    vyr::TowerBase& last = *board.back()->CurrentTower;
    const std::vector<vyr::TowerLocationScript*> stash = StashSpots();
    ASSERT_FALSE(stash.empty());
    game->cardController->AddCard(vyr::CardID::C_TowerSplash); // a second family fills a free slot
    ASSERT_TRUE(game->cardController->HasActiveCard(vyr::TowerType::SPLASH));
    vyr::TowerBase& incoming = Tower(*stash.front(), 60, vyr::TowerType::SPLASH);
    Frames(1);
    vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &incoming.transform());
    EXPECT_EQ(move.to, &last.transform()) << "only the highest tops its kind";

    first.data.level = last.data.level + 1;
    move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.to, &first.transform()) << "the first tops its kind now";

    second.data.level = first.data.level;
    first.data.level = 1;
    move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.to, &second.transform()) << "the second tops its kind now";
}

// A board tower without its card says so on every read of its strength: once (interval, then damage) in a
// decision with no stash tower to swap in, again for the comparison when a stash tower could take its place.
TEST_F(AutoPlayerFixture, ReportsABoardTowerWithoutItsCardOnEachDecision) {
    StartPlaying();
    Stage().state.money = vyr::BigValue(0.0);
    vyr::TowerBase& weakest = FillBoard(2);
    Frames(1);
    weakest.SetCard(nullptr);
    const auto reports = [](const vyrtest::LogCapture& log) {
        int count = 0;
        for (const std::string& line : log.Texts(engine::LogType::Log)) {
            count += line.find("CANNOT GET DEFINITION OF TOWER") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    {
        vyrtest::LogCapture log;
        EXPECT_NE(player->Decide().kind, Kind::Drag) << "an empty stash swaps nothing";
        EXPECT_EQ(reports(log), 2);
    }
    const std::vector<vyr::TowerLocationScript*> stash = StashSpots();
    ASSERT_FALSE(stash.empty());
    vyr::TowerBase& strong = Tower(*stash.front(), 40);
    vyrtest::LogCapture log;
    const vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.from, &strong.transform());
    EXPECT_EQ(move.to, &weakest.transform());
    EXPECT_EQ(reports(log), 4);
}

// A full stash with nothing to merge, place or swap: a stash tower goes into the scene's trash to make
// room for a new one; first the one stuck above the bought level with no board partner.
TEST_F(AutoPlayerFixture, ThrowsAStashTowerIntoTheTrashWhenTheStashIsFullAndNothingElseHelps) {
    StartPlaying();
    game->tutorialController->SkipAll(); // the trash takes towers once the first steps are done
    FillBoard(20);
    const std::vector<vyr::TowerLocationScript*> stash = StashSpots();
    ASSERT_GE(stash.size(), 1u);
    std::vector<vyr::TowerBase*> stashTowers;
    for (std::size_t i = 0; i < stash.size(); ++i) {
        // Levels 1, 3, 4, ...: no pair, none as strong as the board's, the level-3 one stuck.
        stashTowers.push_back(&Tower(*stash[i], i == 0 ? 1 : static_cast<int>(i) + 2));
    }
    ASSERT_TRUE(Stage().spots->IsStashFull());
    vyr::TrashScript* trash = Stage().spots->spotTrash.get();
    ASSERT_NE(trash, nullptr) << "the scene builds the stash bar's trash";
    trash->SetThrashCounter(1); // used before: its tutorial does not start
    player->SetEnabled(false);  // only asked until it may drag
    Stage().state.money = vyr::BigValue(0.0);
    Frames(1);
    EXPECT_EQ(player->Decide().kind, Kind::None)
        << player->Decide().what << ": no money for the next tower, nothing is thrown away";

    Stage().state.money = Stage().GetRoulettePrice();
    const vyr::AutoPlayer::Move move = player->Decide();
    ASSERT_EQ(move.kind, Kind::Drag) << move.what;
    EXPECT_EQ(move.to, &trash->transform()) << "into the trash";
    vyr::TowerBase* thrown = stash.size() > 1 ? stashTowers[1] : stashTowers[0];
    EXPECT_EQ(move.from, &thrown->transform());
    const int counter = trash->ThrashCounter();
    vyr::TowerLocationScript* from = thrown->parent.get();
    player->SetEnabled(true);
    // Pages that open on the way (the merge reminder) are answered first; the player is stopped as soon as
    // the drop lands, before it buys into the room it made.
    for (int frames = 0; frames < 600 && trash->ThrashCounter() == counter; ++frames) {
        Play(vyrtest::frame);
    }
    player->SetEnabled(false);
    EXPECT_EQ(trash->ThrashCounter(), counter + 1) << "the drop went into the trash";
    EXPECT_EQ(from->CurrentTower.get(), nullptr);
    EXPECT_FALSE(Stage().spots->IsStashFull());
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

// Whether the stash has room is read again on each decision: a stash that fills up stops the buying at once,
// and a freed slot brings it back.
TEST_F(AutoPlayerFixture, BuysOnlyWhileTheStashHasRoomAsOfEachDecision) {
    StartPlaying();
    FillBoard(20); // no merge, no place, no swap
    Stage().state.money = Stage().GetRoulettePrice();
    ASSERT_EQ(player->Decide().kind, Kind::Buy);
    int level = 1;
    for (vyr::TowerLocationScript* spot : StashSpots()) {
        level += 2; // no pair among them
        Tower(*spot, level);
    }
    ASSERT_TRUE(Stage().spots->IsStashFull());
    EXPECT_NE(player->Decide().kind, Kind::Buy) << "full";
    StashSpots().back()->CurrentTower.reset(); // the tower was picked up
    ASSERT_FALSE(Stage().spots->IsStashFull());
    EXPECT_EQ(player->Decide().kind, Kind::Buy) << "room again";
}

// The first island's hint over the buy button is followed, on every decision it shows in.
TEST_F(AutoPlayerFixture, BuysAsTheFirstStagesHintShowsOnEachDecision) {
    StartPlaying();
    auto* first = dynamic_cast<vyr::FirstStageScript*>(&Stage());
    ASSERT_NE(first, nullptr) << "the scene starts on the first island";
    ASSERT_TRUE(first->tutorialBuy);
    Stage().state.money = Stage().GetRoulettePrice();
    for (const bool hint : {true, false, true}) {
        SCOPED_TRACE(hint);
        first->tutorialBuy->SetActive(hint);
        const vyr::AutoPlayer::Move move = player->Decide();
        ASSERT_EQ(move.kind, Kind::Buy) << move.what;
        EXPECT_EQ(move.what, hint ? "tutorial: buy a tower" : "buy a tower");
    }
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

// The earliest tower that has a later one of its kind and level goes with the first such later one, at any
// level; no pair, no merge.
TEST_F(AutoPlayerFixture, MergesTheEarliestEqualPairAtAnyLevel) {
    using vyr::TowerType;
    struct Case {
        const char* name;
        // Stash1, Stash2, TowerLocation1, TowerLocation2.
        std::array<int, 4> levels;
        std::array<TowerType, 4> types;
        const char* from; // null: no merge
        const char* to;
    };
    const TowerType S = TowerType::STC;
    const TowerType P = TowerType::SPLASH;
    const std::array<const char*, 4> names = {"Stash1", "Stash2", "TowerLocation1", "TowerLocation2"};
    StartPlaying();
    player->SetEnabled(false);                                 // only asked here
    Stage().state.money = vyr::BigValue(0.0);                  // no buy comes first
    game->cardController->AddCard(vyr::CardID::C_TowerSplash); // the other kind holds its own card
    ASSERT_TRUE(game->cardController->HasActiveCard(P));
    std::array<vyr::TowerBase*, 4> towers{};
    for (const Case& c : {
             Case{"all different", {1, 2, 3, 4}, {S, S, S, S}, nullptr, nullptr},
             Case{"same level, other kind", {3, 3, 5, 6}, {S, P, S, S}, nullptr, nullptr},
             Case{"stash pair", {7, 7, 1, 2}, {S, S, S, S}, "Stash1", "Stash2"},
             Case{"earliest first", {2, 3, 3, 2}, {S, S, S, S}, "Stash1", "TowerLocation2"},
             Case{"onto the board", {9, 4, 4, 5}, {P, S, S, P}, "Stash2", "TowerLocation1"},
             Case{"high levels", {80, 81, 80, 81}, {S, S, S, S}, "Stash1", "TowerLocation1"},
         }) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (towers[i] == nullptr) {
                towers[i] = &Tower(Spot(names[i]), c.levels[i], c.types[i]);
            }
            towers[i]->SetCard(game->cardController->GetActiveSlot(c.types[i]));
            towers[i]->data.level = c.levels[i];
            ASSERT_EQ(towers[i]->Type(), c.types[i]) << names[i];
        }
        Frames(1);
        const vyr::AutoPlayer::Move move = player->Decide();
        if (c.from == nullptr) {
            EXPECT_EQ(move.what.find("merge"), std::string::npos) << move.what;
            continue;
        }
        ASSERT_EQ(move.kind, Kind::Drag) << move.what;
        EXPECT_NE(move.what.find("merge"), std::string::npos) << move.what;
        const auto at = [&](const char* name) {
            return std::find(names.begin(), names.end(), std::string_view(name)) - names.begin();
        };
        EXPECT_EQ(move.from, &towers[static_cast<std::size_t>(at(c.from))]->transform());
        EXPECT_EQ(move.to, &Spot(c.to).transform());
    }
}

// The milestone hint holds the leaderboard open: the player taps the claimable box, then closes the board.
TEST_F(AutoPlayerFixture, TakesTheLeaderboardsMilestoneBeforeClosingIt) {
    StartPlaying();
    vyr::TutorialState resting = game->tutorialController->State();
    resting.currentTutorial = vyr::TutorialStage::PLAYING9;
    game->tutorialController->SetState(resting);
    vyr::TournamentController& tournament = *game->tournament;
    tournament.StartNewTournament();
    tournament.SetMilestoneUnlocked(0);
    vyr::UIResourced& screens = *game->infoBox->ResourcedUI();
    vyr::InfoPopup* board = screens.GetInstance(vyr::LazyScreens::Leaderboard, true, true);
    ASSERT_NE(board, nullptr);
    board->ShowModal(false);
    Frames(1);
    ASSERT_EQ(game->tutorialController->CurrentTutorial(), vyr::TutorialStage::MILESTONE);
    Play(10.0f);
    EXPECT_TRUE(tournament.GetMilestoneState(0).claimed);
    EXPECT_TRUE(game->tutorialController->CompletedMilestoneTutorial());
    EXPECT_EQ(screens.GetInstance(vyr::LazyScreens::Leaderboard, false, false), nullptr) << "then closed";
}

// Boosts: with offers accepted, a boost button that reports its boost available is tapped through the event
// system during the battle; declining, never. The game's permanent boosts report none available.
struct BoostFixture : AutoPlayerFixture, testing::WithParamInterface<bool> {};

// Plays past the first steps with the boosts unlocked, so that the first stage shows its boost buttons; the
// player is only asked until a test enables it again.
vyr::BonusUIController* ShowBoostBar(AutoPlayerFixture& fixture, bool accept) {
    fixture.StartPlaying(accept);
    fixture.player->SetEnabled(false);
    vyr::TutorialState state = fixture.game->tutorialController->State();
    state.completedFirstSteps = true;
    fixture.game->tutorialController->SetState(state);
    fixture.game->AdSettings().waveUnlockBoosters = 0;
    fixture.Frames(30);
    return fixture.game->BonusDisplay();
}

TEST_P(BoostFixture, TapsAnAvailableBoostButtonOnlyWhenOffersAreAccepted) {
    const bool accept = GetParam();
    vyr::BonusUIController* bar = ShowBoostBar(*this, accept);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->bonusMoney);
    // As the bar shows it once the boost's first show has run.
    bar->bonusMoney->gameObject().SetActive(true);
    Frames(1);
    ASSERT_TRUE(bar->bonusMoney->gameObject().activeInHierarchy()) << "the battle shows its boost buttons";
    const auto tapsBoost = [this, bar] {
        const vyr::AutoPlayer::Move move = player->Decide();
        return move.button == &bar->bonusMoney->gameObject() ||
               move.button == &bar->bonusTowerSpeed->gameObject();
    };
    EXPECT_FALSE(tapsBoost()) << "permanent boosts are running at full strength";

    int clicks = 0;
    bar->bonusMoney->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    // As while the money boost is not running: the button says so until its next check.
    bar->bonusMoney->shouldAnimate = true;
    EXPECT_EQ(tapsBoost(), accept);
    game->isInfoView = true;
    EXPECT_FALSE(tapsBoost()) << "only while the battle is on";
    game->isInfoView = false;
    player->SetEnabled(true);
    for (int frame = 0; frame < 120 && clicks == 0; ++frame) {
        bar->bonusMoney->shouldAnimate = true;
        Frames(1);
    }
    EXPECT_EQ(clicks > 0, accept) << "the player's own tap";
    if (accept) {
        EXPECT_EQ(player->LastMove().what, "start the boost BonusMoney");
        for (int frame = 0; frame < 120; ++frame) {
            bar->bonusMoney->shouldAnimate = true;
            Frames(1);
        }
        EXPECT_EQ(clicks, 1) << "a button whose page did not open is left alone a while";
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, BoostFixture, testing::Bool());

// A boost's button is whichever of its states shows: once the boost has ended, its idle button is tapped.
TEST_F(AutoPlayerFixture, TapsTheBoostButtonThatShows) {
    vyr::BonusUIController* bar = ShowBoostBar(*this, true);
    ASSERT_NE(bar, nullptr);
    bar->EndMoneyBonus();
    ASSERT_TRUE(bar->bonusMoneyInactive->gameObject().activeInHierarchy());
    ASSERT_FALSE(bar->bonusMoney->gameObject().activeInHierarchy());
    bar->bonusMoneyInactive->shouldAnimate = true;
    EXPECT_EQ(player->Decide().button, &bar->bonusMoneyInactive->gameObject());
}

} // namespace
