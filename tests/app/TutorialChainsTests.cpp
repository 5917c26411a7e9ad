// The feature tutorials in the built game scene: the bottom bar's pointer, the collection's hands and the
// overlay's pressing hand followed through the event system by the automatic player, the routing of new
// tower cards, and timed starts that come too late.
#include "app/AutoPlayer.h"
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxShopSection.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Animator.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/CardID.h"
#include "game/DropResult.h"
#include "game/GameSettings.h"
#include "game/InfoPopup.h"
#include "game/LootboxCost.h"
#include "meta/PlayerController.h"
#include "towers/CardState.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vyr::CardID;
using S = vyr::TutorialStage;

struct TutorialChains : vyrtest::GameFixture {
    vyr::AutoPlayer* player = nullptr;

    // The game on the first stage, past its main line up to `step`, with the automatic player.
    void StartAt(S step, bool gemsUnlocked = false) {
        engine::Random::InitState(1);
        Start();
        vyr::TutorialState state = Tutorial().State();
        state.currentTutorial = step;
        state.completedFirstSteps = true;
        state.completedDotTutorial = true;
        state.hasUnlockedFreeGems = gemsUnlocked;
        Tutorial().SetState(state);
        Bottom().EnableCardCollection();
        player = &app.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
        player->game = *game;
    }
    // At PLAYING6 with the STC upgrade and the tower switch behind, an armour-breaking card owned.
    void StartHoldingAnArmourBreakingCard() {
        StartAt(S::PLAYING6);
        vyr::TutorialState state = Tutorial().State();
        state.completededSTCUpgrade = true;
        state.completedSwitchTower = true;
        Tutorial().SetState(state);
        Cards().AddCard(CardID::C_TowerArmorBreaking);
    }
    vyr::TutorialController& Tutorial() { return *game->tutorialController; }
    vyr::BottomGUIController& Bottom() { return *game->Menu()->bottomGUI; }
    vyr::CollectionUIController& Collection() { return *game->infoBox->collectionUI(); }
    vyr::CardController& Cards() { return *game->cardController; }
    const vyr::InfoPopup* TopPage() const { return game->infoBox->infoStack.get(); }
    // Copies and coins enough for a level-up of the card.
    void MakeUpgradable(CardID card) {
        if (!Cards().HasCard(card)) {
            Cards().AddCard(card);
        }
        Cards().GetCard(card)->available = 500;
        game->mediumCurrency->GainCurrency(vyr::BigValue(1.0e6), vyr::MediumCurrencySource::Lootbox, "Test");
    }
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / vyrtest::frame); ++i) {
            device.Advance(vyrtest::frame);
            app.world.Step(vyrtest::frame);
        }
    }
    // Plays until the step is reached, at most `seconds`; true when it was.
    bool PlayUntil(S step, float seconds) {
        for (float t = 0.0f; t < seconds && Tutorial().CurrentTutorial() != step; t += vyrtest::frame) {
            Play(vyrtest::frame);
        }
        return Tutorial().CurrentTutorial() == step;
    }
    bool BarHandShows() {
        return Bottom().tutorialHand && Bottom().tutorialHand->gameObject().activeInHierarchy();
    }
};

// A seeded game on the first stage whose roulette card can level up: the bar points at the collection
// button, the collection at the roulette card, the overlay at the overview's upgrade and close buttons; the
// automatic player taps each through the event system, the card levels up, and the waves go on.
TEST_F(TutorialChains, TheAutomaticPlayerWalksTheRouletteUpgradeAndPlaysOn) {
    StartAt(S::PLAYING4);
    MakeUpgradable(CardID::C_Roulette);
    ASSERT_TRUE(Tutorial().CanUpgradeRoulette());
    const std::vector<S> walk{S::ROULETTEUPGRADE1, S::ROULETTEUPGRADE2, S::ROULETTEUPGRADE3,
                              S::ROULETTEUPGRADE4, S::PLAYING5};
    for (const S step : walk) {
        ASSERT_TRUE(PlayUntil(step, 20.0f))
            << "stalled at " << static_cast<int>(Tutorial().CurrentTutorial()) << " before "
            << static_cast<int>(step) << "; last move " << player->LastMove().what;
    }
    EXPECT_EQ(Cards().GetCardState(CardID::C_Roulette)->Level(), 1);
    EXPECT_FALSE(BarHandShows());
    const int wave = game->playerController->WaveOneBased();
    Play(120.0f);
    EXPECT_FALSE(Tutorial().IsTutorial()) << static_cast<int>(Tutorial().CurrentTutorial());
    EXPECT_EQ(TopPage(), nullptr) << "the collection was closed again";
    EXPECT_GT(game->playerController->WaveOneBased(), wave) << "the waves go on";
}

// The first box: once no page is open the bar's frame and hand stand on the shop button; the player's click
// there, through the event system, opens the shop and ends the step, which hides them.
TEST_F(TutorialChains, TheBarPointerIsReachedByAClickOnTheButtonUnderIt) {
    StartAt(S::PLAYING5, true);
    game->premium->GainPremiumCurrency(vyr::BigValue(500.0), vyr::ResourceItemType::Loot, "Test", false);
    player->gameObject().SetActive(false);
    Tutorial().StartBuyLootbox1();
    Frames(2);
    ASSERT_EQ(Tutorial().CurrentTutorial(), S::BUYLOOTBOX1);
    ASSERT_TRUE(BarHandShows());
    ASSERT_TRUE(Bottom().tutorialFocus && Bottom().tutorialFocus->IsVisible());
    engine::Transform& shop = Bottom().shopButton->transform();
    EXPECT_EQ(Bottom().tutorialTarget.get(), &shop);
    EXPECT_EQ(Bottom().tutorialHand->transform().position(), shop.position()) << "the hand is on the button";
    EXPECT_EQ(Bottom().tutorialFocus->transform().position(), shop.position());
    const vyr::AutoPlayer::Move move = player->Decide();
    EXPECT_EQ(move.kind, vyr::AutoPlayer::Move::Kind::Answer);
    EXPECT_EQ(move.button, &shop.gameObject()) << move.what;

    player->gameObject().SetActive(true);
    ASSERT_TRUE(PlayUntil(S::BUYLOOTBOX2, 2.0f)) << player->LastMove().what;
    EXPECT_FALSE(BarHandShows()) << "hidden with the step";
    EXPECT_FALSE(Bottom().tutorialFocus->IsVisible());
    EXPECT_FALSE(Bottom().tutorialTarget);
    // The rest of the chain: the pressing hand on the beginner box, its opening claimed.
    EXPECT_TRUE(PlayUntil(S::PLAYING6, 20.0f)) << player->LastMove().what;
}

// A box bought before the first-box steps: its opening page comes up in the frame after the bar's shop button
// was tapped, so the shop waits behind it while the tutorial moves on to the beginner box. The shop still
// opens once the page is claimed, and the chain ends, with the tutorial's box when the gems left pay for it
// and without one when they do not; the waves go on either way.
struct BoxBoughtFirstCase {
    const char* name;
    double gems; // in beginner boxes
    double gemsLeft;
};

void PrintTo(const BoxBoughtFirstCase& c, std::ostream* os) {
    *os << c.name;
}

struct BoxBoughtFirst : TutorialChains, testing::WithParamInterface<BoxBoughtFirstCase> {};

TEST_P(BoxBoughtFirst, TheFirstBoxStepsStillEnd) {
    const BoxBoughtFirstCase& c = GetParam();
    StartAt(S::PLAYING5, true);
    const vyr::LootboxCost* cost = game->GameSettings().GetLootboxCost(vyr::LootBoxType::Beginner);
    ASSERT_NE(cost, nullptr);
    const auto boxes = [cost](double count) { return cost->cost * vyr::BigValue(count); };
    game->premium->GainPremiumCurrency(boxes(c.gems), vyr::ResourceItemType::Loot, "Test", false);
    player->gameObject().SetActive(false);
    Tutorial().StartBuyLootbox1();
    Frames(2);
    ASSERT_TRUE(BarHandShows());

    ASSERT_TRUE(vyr::LootboxShopSection::BuyLootbox(*game, nullptr, vyr::LootBoxType::Beginner));
    engine::EventSystem::current()->Click(Bottom().shopButton->gameObject());
    Frames(2);
    ASSERT_EQ(Tutorial().CurrentTutorial(), S::BUYLOOTBOX2);
    ASSERT_EQ(TopPage(), game->infoBox->lootboxOpen()) << "the opening page went first";
    const vyr::UI_Shop& shop = *game->infoBox->shopUI();
    EXPECT_TRUE(shop.IsRequestedOrVisible() && !shop.IsVisible()) << "the shop waits behind it";

    player->gameObject().SetActive(true);
    ASSERT_TRUE(PlayUntil(S::PLAYING6, 30.0f))
        << "stalled at " << static_cast<int>(Tutorial().CurrentTutorial()) << "; last move "
        << player->LastMove().what;
    EXPECT_EQ(game->premium->Balance(), boxes(c.gemsLeft)) << "the tutorial's box bought when paid";
    const int wave = game->playerController->WaveOneBased();
    Play(120.0f);
    EXPECT_FALSE(Tutorial().IsTutorial()) << static_cast<int>(Tutorial().CurrentTutorial());
    EXPECT_EQ(TopPage(), nullptr);
    EXPECT_GT(game->playerController->WaveOneBased(), wave) << "the waves go on";
}

INSTANTIATE_TEST_SUITE_P(Gems, BoxBoughtFirst,
                         testing::Values(BoxBoughtFirstCase{"ForTheTutorialsBoxAsWell", 2.0, 0.0},
                                         BoxBoughtFirstCase{"ForOneBoxAndAHalf", 1.5, 0.5}),
                         [](const testing::TestParamInfo<BoxBoughtFirstCase>& gems) {
                             return std::string(gems.param.name);
                         });

// The STC upgrade may start while the shop is open (with a card from a box bought there): its medium-currency
// page waits behind the shop, and the back key is held while the step runs. Under either policy the automatic
// player closes the shop with its own button, and the chain walks on.
struct PageOverTheUpgrade : TutorialChains, testing::WithParamInterface<bool> {};

TEST_P(PageOverTheUpgrade, TheAutomaticPlayerClosesItWithItsButton) {
    StartAt(S::PLAYING6, true);
    player->acceptOffers = GetParam();
    player->gameObject().SetActive(false);
    game->infoBox->PushPremiumCurrencyShop();
    Frames(3);
    ASSERT_EQ(TopPage(), game->infoBox->shopUI());
    MakeUpgradable(CardID::C_TowerSTC);
    Tutorial().CheckSTCUpgrade();
    ASSERT_EQ(Tutorial().CurrentTutorial(), S::STCUPGRADE1);
    ASSERT_TRUE(Tutorial().BlockUIBackButton());
    Play(1.0f);
    ASSERT_EQ(TopPage(), game->infoBox->shopUI()) << "the medium-currency page waits";

    player->gameObject().SetActive(true);
    for (const S step : {S::STCUPGRADE2, S::STCUPGRADE3}) {
        ASSERT_TRUE(PlayUntil(step, 20.0f)) << "stalled at " << static_cast<int>(Tutorial().CurrentTutorial())
                                            << "; last move " << player->LastMove().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, PageOverTheUpgrade, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& accept) {
                             return std::string(accept.param ? "Accepted" : "Declined");
                         });

// A timed start or a wait for closed pages runs its step only while the step it follows is still current:
// here the main line moved on meanwhile, and nothing points afterwards.
TEST_F(TutorialChains, AStaleDelayedStartDoesNothing) {
    struct Case {
        const char* name;
        S step;
        void (*report)(vyr::TutorialController&);
    };
    const Case cases[] = {
        {"the roulette card's pointer", S::ROULETTEUPGRADE1,
         [](vyr::TutorialController& t) { t.EndRouletteUpgrade1(); }},
        {"the armour-breaking card's pointer", S::ARMORBREAKING_SWITCH2,
         [](vyr::TutorialController& t) { t.EndABSwitch2(); }},
        {"the anti-air card's pointer", S::AA_TOWER_SWITCH2,
         [](vyr::TutorialController& t) { t.EndAASwitch2(); }},
    };
    StartAt(S::PLAYING4);
    MakeUpgradable(CardID::C_Roulette);
    player->gameObject().SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vyr::TutorialState state = Tutorial().State();
        state.currentTutorial = c.step;
        Tutorial().SetState(state);
        game->infoBox->PushCollection();
        Frames(2);
        c.report(Tutorial());
        ASSERT_NE(Tutorial().CurrentTutorial(), c.step) << "the report ended the step";
        state = Tutorial().State();
        state.currentTutorial = S::PLAYING6;
        Tutorial().SetState(state);
        Play(1.0f);
        EXPECT_EQ(Tutorial().CurrentTutorial(), S::PLAYING6);
        EXPECT_FALSE(Collection().tutorialHand->gameObject().activeSelf()) << "no hand in the collection";
        Collection().ForceClose();
        Cards().GetCard(CardID::C_Roulette)->available = 0; // the first stage starts no roulette upgrade
        Play(1.0f);
    }
    // The first box's pointer waits for the open page; the step is gone when it closes.
    game->infoBox->PushCollection();
    Frames(2);
    Tutorial().StartBuyLootbox1();
    vyr::TutorialState state = Tutorial().State();
    state.currentTutorial = S::PLAYING6;
    Tutorial().SetState(state);
    Collection().ForceClose();
    Play(1.0f);
    EXPECT_FALSE(BarHandShows());
    EXPECT_EQ(Tutorial().CurrentTutorial(), S::PLAYING6);
}

// Tower cards dropped into the collection, as a box's drops are added: until the STC upgrade is done only
// its check runs; between it and the rarity switch a new Rare or Epic card other than its kind's active
// one starts the switch; after it the tower-switch checks run, for cards already owned.
struct DropCase {
    const char* name;
    bool stcDone;
    bool stcUpgradable;
    bool switchDone;
    CardID owned; // owned before the drop (INVALID: nothing more)
    CardID dropped;
    S step; // the step a moment later
    CardID switchCard;
};

struct CardDrops : TutorialChains, testing::WithParamInterface<DropCase> {};

TEST_P(CardDrops, ANewTowerCardStartsTheChainItsProgressCallsFor) {
    const DropCase& c = GetParam();
    StartAt(S::PLAYING6);
    player->gameObject().SetActive(false);
    vyr::TutorialState state = Tutorial().State();
    state.completededSTCUpgrade = c.stcDone;
    state.completedSwitchTower = c.switchDone;
    Tutorial().SetState(state);
    if (c.stcUpgradable) {
        MakeUpgradable(CardID::C_TowerSTC);
    }
    if (c.owned != CardID::INVALID) {
        // Owned, not in a slot.
        Cards().AddCard(c.owned);
        for (auto& slot : Cards().activeSlots) {
            if (slot && slot->CardIDeither() == c.owned) {
                slot.reset();
            }
        }
        ASSERT_FALSE(Cards().HasActiveCard(vyr::CardController::GetTowerType(c.owned)));
    }
    const std::vector<vyr::DropResult> drops{vyr::DropResult(c.dropped, vyr::BigValue(1.0))};
    Cards().AddCards(drops);
    Play(1.0f);
    EXPECT_EQ(Tutorial().CurrentTutorial(), c.step) << static_cast<int>(Tutorial().CurrentTutorial());
    EXPECT_EQ(Tutorial().SelectedSwitchCard(), c.switchCard);
    EXPECT_TRUE(Cards().HasCard(c.dropped)) << "the card is added either way";
}

INSTANTIATE_TEST_SUITE_P(
    Routing, CardDrops,
    testing::Values(DropCase{"STCUpgradable", false, true, false, CardID::INVALID, CardID::R_TowerSplash,
                             S::STCUPGRADE1, CardID::INVALID},
                    DropCase{"RareBeforeTheSTCUpgrade", false, false, false, CardID::INVALID,
                             CardID::R_TowerSplash, S::PLAYING6, CardID::INVALID},
                    DropCase{"RareBesideAnotherActiveCard", true, false, false, CardID::INVALID,
                             CardID::R_TowerSTC, S::SWITCHTOWER2, CardID::R_TowerSTC},
                    DropCase{"Common", true, false, false, CardID::INVALID, CardID::C_TowerSplash,
                             S::PLAYING6, CardID::INVALID},
                    DropCase{"ArmourBreakingOwnedBefore", true, false, true, CardID::C_TowerArmorBreaking,
                             CardID::C_TowerArmorBreaking, S::ARMORBREAKING_SWITCH2, CardID::INVALID},
                    DropCase{"ArmourBreakingTheFirstOne", true, false, true, CardID::INVALID,
                             CardID::C_TowerArmorBreaking, S::PLAYING6, CardID::INVALID},
                    DropCase{"AntiAirOwnedBefore", true, false, true, CardID::C_TowerAntiAir,
                             CardID::C_TowerAntiAir, S::AA_TOWER_SWITCH2, CardID::INVALID}),
    [](const testing::TestParamInfo<DropCase>& drop) { return std::string(drop.param.name); });

// An armour-breaking card owned but in no slot: the automatic player opens the collection under the bar's
// hand, taps the card and its select button, swaps a slot on the switch page the tutorial keeps open, and
// closes the collection under its exit hand; the card is then active.
TEST_F(TutorialChains, TheAutomaticPlayerWalksTheArmourBreakingSwitch) {
    StartHoldingAnArmourBreakingCard();
    for (auto& slot : Cards().activeSlots) {
        if (slot && slot->CardIDeither() == CardID::C_TowerArmorBreaking) {
            slot.reset();
        }
    }
    Tutorial().CheckABSwitch();
    for (const S step : {S::ARMORBREAKING_SWITCH2, S::ARMORBREAKING_SWITCH3, S::ARMORBREAKING_SWITCH4,
                         S::ARMORBREAKING_SWITCH5, S::ARMORBREAKING_SWITCH6, S::PLAYING8}) {
        ASSERT_TRUE(PlayUntil(step, 20.0f)) << "stalled at " << static_cast<int>(Tutorial().CurrentTutorial())
                                            << "; last move " << player->LastMove().what;
    }
    EXPECT_TRUE(Cards().HasActiveCard(vyr::TowerType::AB));
    EXPECT_TRUE(Tutorial().CompletedArmorBreakingSwitch());
}

// With an armour-breaking card active in a slot, the next tower card completes that chain at once, from
// PLAYING6 on to its rest step, and says why.
TEST_F(TutorialChains, AnActiveArmourBreakingCardCompletesItsChainAtOnce) {
    StartHoldingAnArmourBreakingCard();
    Cards().SetActiveCard(Cards().GetTowerCardSetup(CardID::C_TowerArmorBreaking));
    ASSERT_TRUE(Cards().HasActiveCard(vyr::TowerType::AB));
    const std::vector<vyr::DropResult> drops{vyr::DropResult(CardID::C_TowerSplash, vyr::BigValue(1.0))};
    Cards().AddCards(drops);
    EXPECT_EQ(Tutorial().CurrentTutorial(), S::PLAYING8);
    EXPECT_TRUE(Tutorial().CompletedArmorBreakingSwitch());
    EXPECT_FALSE(Tutorial().CompletedAASwitch()) << "no anti-air card owned";
    EXPECT_FALSE(Tutorial().IsTutorial());
}

} // namespace
