/*
 * Checks how the records of an older save game are converted for the current game. A table test
 * pins which conversion steps a stored version number selects; the fixture tests then call single
 * steps, or their helpers, directly. Those tests follow one path: Start builds a running game, the
 * test overwrites or deletes records in the save store, the step runs on the game, and the records
 * are read back from the store. Start has to come first and may leave records of its own, so the
 * tests set or remove the keys their checks depend on.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/OldSaveGameUpgrade.h"
#include "app/OldSaveUpgrades_1_6.h"
#include "app/ReimbursmentState.h"
#include "cards/CardController.h"
#include "economy/OldOfferController.h"
#include "game/GameBalance.h"
#include "game/LootBoxData.h"
#include "meta/AchievementController.h"
#include "meta/BaseIsland.h"
#include "services/ItemCardSetup.h"
#include "services/ItemMultiplierCardSetup.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::OldSaveGameUpgrade;
using StageState = vyr::StageScript::StageState;
using PlayerState = vyr::PlayerController::PlayerState;
using PremiumState = vyr::PremiumCurrencyController::PremiumCurrencyState;

// Steps are picked by ranges and not by one rising threshold, so the table has rows on both sides
// of the boundaries: 1.7.1 still runs step 4 and 1.7.2 does not, while step 5 runs for 1.9.4 and
// 1.9.5 but not for 1.9.3 or 1.9.6. The 0.x versions run nothing, although they are numerically
// the lowest.
TEST(OldSaveGameUpgradeSteps, AreChosenByMinorAndPatch) {
    struct Case {
        const char* version;
        // The expected steps by their 1-based position in the ran array below, in rising order.
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {"1.4.9", {1, 2, 3, 4, 6, 7, 8, 9}},
        {"1.5.0", {2, 3, 4, 6, 7, 8, 9}},
        {"1.6.3", {3, 4, 6, 7, 8, 9}},
        {"1.7.1", {4, 6, 7, 8, 9}},
        {"1.7.2", {6, 7, 8, 9}},
        {"1.9.3", {6, 7, 8, 9}},
        {"1.9.4", {5, 6, 7, 8, 9}},
        {"1.9.5", {5, 6, 7, 8, 9}},
        {"1.9.6", {6, 7, 8, 9}},
        {"1.10.0", {7, 8, 9}},
        {"1.12.0", {8, 9}},
        {"1.13.2", {8, 9}},
        {"1.13.3", {9}},
        {"1.14.7", {9}},
        {"1.15.0", {}},
        {"2.0.0", {}},
        {"2.1.0", {}},
        // this game's own releases
        {"0.1.0", {}},
        {"0.9.3", {}},
    };
    for (const Case& c : cases) {
        // The parse result is dereferenced unchecked, so a row in the table must hold a
        // well-formed version.
        const OldSaveGameUpgrade::Steps steps =
            OldSaveGameUpgrade::StepsFor(*vyr::AppVersion::TryParse(c.version));
        // The order of these flags gives the steps their numbers, so moving one breaks the table.
        // For 1.13.2 the entries at index 7 and 8 are true, which yields {8, 9}.
        const bool ran[] = {steps.stageSpots,   steps.premiumState,    steps.below_1_7,
                            steps.below_1_7_2,  steps.towerLoss_1_9_X, steps.below_1_10_0,
                            steps.below_1_12_0, steps.below_1_13_3,    steps.below_1_15_0};
        std::vector<int> got;
        for (int i = 0; i < 9; ++i) {
            if (ran[i]) {
                got.push_back(i + 1);
            }
        }
        EXPECT_EQ(got, c.steps) << c.version;
    }
}

TEST(OldSaveGameUpgradeSteps, OnlyThreeWholeNumbersAreAVersion) {
    for (const char* bad : {"1.x.3", "1.7", "", "abc", "1..3", "1.7.-1", "1.7.2beta"}) {
        EXPECT_FALSE(vyr::AppVersion::TryParse(bad).has_value()) << bad;
    }
    EXPECT_EQ(vyr::AppVersion::TryParse("1.13.3.42")->Patch, 3);
}

// A running game whose stores then get an old save's records; each step is called on them directly.
struct UpgradeFixture : vyrtest::GameFixture {
    vyr::ISaveController& Save() { return *app.saveGame; }
    template <class T>
    T Stored(const std::string& key) const {
        // A missing key reads as a default T, so where absence itself matters the tests ask HasKey
        // instead.
        return app.saveGame->GetObject<T>(key).value_or(T());
    }
    // A bare Stage(13) means invasion 13 at wave 0 with a wave total of 0; the other fields keep
    // their defaults.
    static StageState Stage(int invasion, int wave = 0, int waveTotal = 0) {
        StageState state;
        state.invasion = invasion;
        state.wave = wave;
        state.waveTotal = waveTotal;
        return state;
    }
    // Removes the stage and island records of the islands in the world setup, so that a step finds
    // just the stages the test stores afterwards. It reads the running game, so it must come after
    // Start.
    void ClearStages() {
        for (const auto& island : game->worldSetup->islands) {
            app.saveGame->DeleteKey(island.stageID);
            app.saveGame->DeleteKey(island.islandID);
        }
    }
};

TEST_F(UpgradeFixture, Below1_6TheDailyDealsStartNow) {
    Start();
    PremiumState state;
    state.dailyDealRefreshCounter = 0;
    Save().SetObject("PremiumCurrency", state);
    vyr::OldSaveUpgrades_1_6::UpgradePremiumState(*game);
    const PremiumState converted = Stored<PremiumState>("PremiumCurrency");
    EXPECT_EQ(converted.dailyDealRefreshCounter, 1);
    // Compared for equality, so the game clock must not move between the step and this line.
    EXPECT_EQ(converted.dailyDealStartTimestamp, vyr::BaseGameController::CurrentTime());

    // The step must not build a record out of defaults when the save holds none.
    Save().DeleteKey("PremiumCurrency");
    vyr::OldSaveUpgrades_1_6::UpgradePremiumState(*game);
    EXPECT_FALSE(Save().HasKey("PremiumCurrency")) << "no record, nothing written";
}

// The totals are rebuilt from the stage records. Stages 1 and 2 at invasion 13 count as passed and
// give 50 waves and 13 bosses each. Stage 3 stands in invasion 4, so its three completed invasions
// add 3 * 5 = 15 waves and 3 bosses. That makes wave 115 and boss count 29, and the player stays
// on Stage_3.
TEST_F(UpgradeFixture, Below1_7AnUnfinishedLastStageCountsItsBosses) {
    Start();
    ClearStages();
    Save().SetObject("Stage_1", Stage(13));
    Save().SetObject("Stage_2", Stage(13));
    Save().SetObject("Stage_3", Stage(4));
    // A default record is enough: the step needs one to exist but takes wave, boss count and stage
    // from the stage records.
    Save().SetObject("PlayerState", PlayerState());
    // Keeps a tutorial state stored earlier from passing for the step's result.
    Save().DeleteKey("tutorial_state");
    OldSaveGameUpgrade::UpgradeBelow_1_7(*game);
    const PlayerState player = Stored<PlayerState>("PlayerState");
    EXPECT_EQ(player.wave, 50 + 50 + 3 * 5);
    EXPECT_EQ(player.bossCounter, 13 + 13 + 3);
    EXPECT_EQ(player.currentStage, "Stage_3");
    EXPECT_TRUE(Stored<vyr::BaseIsland::IslandState>("Island_1").isCompleted);
    EXPECT_TRUE(Stored<vyr::BaseIsland::IslandState>("Island_2").isCompleted);
    // The island of an unfinished stage gets no record at all, rather than one marked as not
    // completed.
    EXPECT_FALSE(Save().HasKey("Island_3"));
    EXPECT_TRUE(Stored<StageState>("Stage_1").receivedGoalChest) << "the goal chest of a passed stage";
    const auto achievements = Stored<vyr::AchievementController::AchieveState>("AchievedStats");
    // The achievement marks follow the rebuilt totals, here 115 and 29.
    EXPECT_EQ(achievements.rewardedUpToWave, player.wave);
    EXPECT_EQ(achievements.rewardedUpToBoss, player.bossCounter);
    EXPECT_EQ(Stored<vyr::TutorialState>("tutorial_state").currentTutorial, vyr::TutorialStage::PLAYING7)
        << "a player past stage 1 skips the early steps";
}

// Stage 3 at invasion 15 is finished, so its 15 invasions count in full: 50 + 50 + 15 * 5 = 175
// waves and 13 + 13 + 15 = 41 bosses.
TEST_F(UpgradeFixture, Below1_7AFinishedLastStageMovesOnAndRecoversTheIslandBox) {
    Start();
    ClearStages();
    // Puts a box of this name into the settings, so that there is a definition for the box the
    // step hands out.
    vyr::LootboxDefinition islandBox;
    islandBox.name = "Island_3_Box";
    game->GameSettings().lootboxes.generic.push_back(islandBox);
    Save().SetObject("Stage_1", Stage(13));
    Save().SetObject("Stage_2", Stage(13));
    Save().SetObject("Stage_3", Stage(15));
    Save().SetObject("PlayerState", PlayerState());
    OldSaveGameUpgrade::UpgradeBelow_1_7(*game);
    const PlayerState player = Stored<PlayerState>("PlayerState");
    EXPECT_EQ(player.wave, 175);
    EXPECT_EQ(player.bossCounter, 41);
    EXPECT_EQ(player.currentStage, "Stage_4");
    ASSERT_TRUE(player.lootboxes.has_value());
    // Exactly one box may be queued, and the stage record notes the claim.
    EXPECT_EQ(std::count(player.lootboxes->begin(), player.lootboxes->end(), "Island_3_Box"), 1);
    EXPECT_EQ(Stored<StageState>("Stage_3").claimedIslandChest, 1);
    EXPECT_TRUE(Stored<vyr::BaseIsland::IslandState>("Island_3").isCompleted);
}

// Two early exits: without a player record none is created, and with a player but no stage records
// the stored wave of 9 is not replaced by a total counted from nothing.
TEST_F(UpgradeFixture, Below1_7WithoutPlayerOrStageNothingIsWritten) {
    Start();
    ClearStages();
    Save().DeleteKey("PlayerState");
    OldSaveGameUpgrade::UpgradeBelow_1_7(*game);
    EXPECT_FALSE(Save().HasKey("PlayerState"));
    PlayerState player;
    player.wave = 9;
    Save().SetObject("PlayerState", player);
    OldSaveGameUpgrade::UpgradeBelow_1_7(*game);
    EXPECT_EQ(Stored<PlayerState>("PlayerState").wave, 9) << "no known stage: the player record stays";
}

// The wave goes back from 5 to 3 and the total by the same two, from 20 to 18, so the pair still
// describes one position. The repeat flag is cleared along with it.
TEST_F(UpgradeFixture, Below1_7_2AnOvershotWaveIsPulledBack) {
    Start();
    ClearStages();
    StageState overshot = Stage(2, 5, 20);
    overshot.repeatCurrentWave = true;
    Save().SetObject("Stage_1", Stage(13, 1, 40));
    Save().SetObject("Stage_2", overshot);
    OldSaveGameUpgrade::UpgradeBelow_1_7_2(*game);
    const StageState converted = Stored<StageState>("Stage_2");
    EXPECT_EQ(converted.wave, 3);
    EXPECT_EQ(converted.waveTotal, 18);
    EXPECT_FALSE(converted.repeatCurrentWave);
    EXPECT_EQ(Stored<StageState>("Stage_1").wave, 1) << "only the last stage";

    // Wave 3 is where the step put the overshot wave, so a record already there must keep its
    // total of 20.
    Save().SetObject("Stage_2", Stage(2, 3, 20));
    OldSaveGameUpgrade::UpgradeBelow_1_7_2(*game);
    EXPECT_EQ(Stored<StageState>("Stage_2").waveTotal, 20);
}

// The step just raises a flag in the save; the amount is worked out later by the running game's
// reimbursement code.
TEST_F(UpgradeFixture, At1_9_XTheTowerLossIsFlagged) {
    Start();
    Save().DeleteKey("Reimbursement");
    OldSaveGameUpgrade::Upgrade_1_9_X(*game);
    EXPECT_TRUE(Stored<vyr::ReimbursmentState>("Reimbursement").reimburseTowerLoss);
}

TEST_F(UpgradeFixture, Below1_10TheOpeningBoxAndTheDealsGetValues) {
    Start();
    vyr::LootboxDefinition box;
    box.name = "OldBox";
    box.addCards = {{vyr::CardID::C_Money, 2}};
    // The box joins the list and the list is updated before the lookup by name. The base count is
    // read from the found box because it decides how many cards a fitting opening has.
    game->GameSettings().lootboxes.generic.push_back(box);
    game->GameSettings().lootboxes.UpdateList();
    const int base = game->GameSettings().lootboxes.FindBox("OldBox")->BaseCount();
    PlayerState player;
    // The queued name has a suffix that the definition lacks, so the step has to match
    // OldBox_Timed to OldBox.
    player.AddLootboxName("OldBox_Timed");
    // A kind already opened, so the queue's head is this box and not the first box of its kind.
    player.boxesOpenend[box.BoxType()] = 1;
    // As many cards as the box's base count, so the old opening fits its box and can be converted.
    player.opening = std::vector<vyr::CardID>(static_cast<std::size_t>(base), vyr::CardID::C_TowerSTC);
    Save().SetObject("PlayerState", player);
    PremiumState premium;
    // Two deals: the first gets a card without a drop result, the second stays without a card and
    // must not gain one.
    premium.dailyDealInfo.resize(2);
    premium.dailyDealInfo[0].card.emplace().cardID = vyr::CardID::C_TowerSTC; // an old deal: the bare card
    Save().SetObject("PremiumCurrency", premium);

    OldSaveGameUpgrade::Upgrade_1_10_0(*game);
    const PlayerState converted = Stored<PlayerState>("PlayerState");
    // The bare card list gives way to a result with one regular drop per card.
    EXPECT_FALSE(converted.opening.has_value());
    ASSERT_TRUE(converted.openingResult.has_value());
    EXPECT_EQ(static_cast<int>(converted.openingResult->resultRegular.size()), base);
    EXPECT_TRUE(converted.openingResult->resultPremium.empty());
    const PremiumState deals = Stored<PremiumState>("PremiumCurrency");
    ASSERT_TRUE(deals.dailyDealInfo[0].card.has_value());
    EXPECT_EQ(deals.dailyDealInfo[0].card->dropResult.id, vyr::CardID::C_TowerSTC);
    EXPECT_FALSE(deals.dailyDealInfo[1].card.has_value());
}

TEST_F(UpgradeFixture, Below1_10AnOpeningThatDoesNotFitItsBoxIsLeftToRollAgain) {
    Start();
    PlayerState player;
    player.AddLootboxName(game->GameSettings().lootboxes.stageGoalComplete.Name());
    // 99 cards do not match what the box holds, so the step must leave the list as it was.
    player.opening = std::vector<vyr::CardID>(99, vyr::CardID::C_TowerSTC);
    Save().SetObject("PlayerState", player);
    OldSaveGameUpgrade::Upgrade_1_10_0(*game);
    EXPECT_EQ(Stored<PlayerState>("PlayerState").opening->size(), 99u);

    Save().DeleteKey("PlayerState");
    // Created after the first run, so the message can come just from the run without a player
    // record.
    vyrtest::LogCapture log;
    OldSaveGameUpgrade::Upgrade_1_10_0(*game);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Player State is null"));
}

TEST_F(UpgradeFixture, Below1_10AMoneyCardIsWorthTheRoulettePrice) {
    Start();
    const vyr::BigValue price(40.0);
    EXPECT_EQ(OldSaveGameUpgrade::GetStateLessCardValue(*game, price, vyr::CardID::INVALID), vyr::BigValue());
    // Duplicates are kept: two equal cards in give two drops out.
    const std::vector<vyr::DropResult> drops =
        OldSaveGameUpgrade::ConvertDrops(*game, {vyr::CardID::C_TowerSTC, vyr::CardID::C_TowerSTC}, price);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].value, vyr::BigValue()) << "a tower card carries no amount";

    const auto& cards = game->cardController->availableCards;
    // The money card is found by its type and not by a fixed ID, so the test follows whatever
    // cards the game ships.
    const auto money = std::find_if(cards.begin(), cards.end(), [](const auto& card) {
        const auto* item = dynamic_cast<const vyr::ItemCardSetup*>(card.get());
        return item != nullptr && item->itemType == vyr::ItemType::Money;
    });
    ASSERT_NE(money, cards.end()) << "the shipped cards hold a money card";
    vyr::BigValue expected = price;
    // A multiplier card scales the price: with a multiplier of 3, a price of 40 would become 120.
    // A plain money card is worth the 40 itself.
    if (const auto* multiplier = dynamic_cast<const vyr::ItemMultiplierCardSetup*>(money->get())) {
        expected.MultiplyValue(vyr::BigValue(static_cast<double>(multiplier->multiplier)));
    }
    EXPECT_EQ(OldSaveGameUpgrade::GetStateLessCardValue(*game, price, (*money)->cardID), expected);
}

// One step does two separate conversions: it resets the dynamic health of a stage while keeping
// its invasion, and it carries a running starter pack with its start time from the gem record into
// a new offer record.
TEST_F(UpgradeFixture, Below1_12TheDynamicHealthResetsAndTheStarterPackMoves) {
    Start();
    ClearStages();
    StageState stage = Stage(3);
    stage.dynamicHealth.waveLosses = 4;
    Save().SetObject("Stage_2", stage);
    PremiumState premium;
    premium.shownStarterPack = true;
    // A fixed time, so that a start stamped with the current time would fail the check below.
    premium.starterPackOfferStarted = vyr::DateTime::FromParts(2023, 5, 1, 8, 0, 0, vyr::DateTimeKind::Utc);
    Save().SetObject("PremiumCurrency", premium);
    Save().DeleteKey("OfferState");

    OldSaveGameUpgrade::Upgrade_1_12_0(*game);
    EXPECT_EQ(Stored<StageState>("Stage_2").dynamicHealth.waveLosses, 0);
    EXPECT_EQ(Stored<StageState>("Stage_2").invasion, 3);
    const auto offer = Stored<vyr::OldOfferController::OfferState>("OfferState");
    EXPECT_EQ(offer.eventOffer, vyr::IAP_OfferID::StarterPack);
    EXPECT_TRUE(offer.startedOffer);
    EXPECT_EQ(offer.offerStarted, premium.starterPackOfferStarted);
}

// The offer half of the step needs the gem record. Without it the step logs an error and leaves
// the offer record absent, rather than writing an empty one.
TEST_F(UpgradeFixture, Below1_12WithoutAGemRecordTheLoadErrorIsLoggedAndNoOfferWritten) {
    Start();
    Save().DeleteKey("PremiumCurrency");
    Save().DeleteKey("OfferState");
    vyrtest::LogCapture log;
    OldSaveGameUpgrade::Upgrade_1_12_0(*game);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Save Upgrade] issue with loading StarterPack"));
    EXPECT_FALSE(Save().HasKey("OfferState"));
}

// A default health value counts as missing and is filled in, as for Stage_1; a value already
// there, the 55 of Stage_2, is kept.
TEST_F(UpgradeFixture, Below1_13_3AMissingAntiAirHealthGetsTheStartHealth) {
    Start();
    ClearStages();
    StageState kept = Stage(1);
    kept.dynamicHealth.minimumHealthAntiAir = vyr::BigValue(55.0);
    Save().SetObject("Stage_1", Stage(1));
    Save().SetObject("Stage_2", kept);
    OldSaveGameUpgrade::Upgrade_1_13_3(*game);
    // Read from the balance settings, so retuning the start health does not break the test.
    const vyr::BigValue start = game->GameSettings().gameBalanceControl->dynamicHealth.startHealth;
    EXPECT_EQ(Stored<StageState>("Stage_1").dynamicHealth.minimumHealthAntiAir, start);
    EXPECT_EQ(Stored<StageState>("Stage_2").dynamicHealth.minimumHealthAntiAir, vyr::BigValue(55.0));
}

TEST_F(UpgradeFixture, Below1_15TheVersionKeysMoveIntoTheSaveGame) {
    Start();
    // Removed so that the value read back below is the one moved from the preferences.
    Save().DeleteKey("FirstTimeAppVersion");
    app.preferences->SetString("FirstTimeAppVersion", "1.2.0");
    app.preferences->SetString("LatestAppVersion", "1.14.2");
    OldSaveGameUpgrade::Upgrade_1_15_0(*game);
    EXPECT_FALSE(app.preferences->HasKey("FirstTimeAppVersion"));
    EXPECT_FALSE(app.preferences->HasKey("LatestAppVersion"));
    EXPECT_EQ(Save().GetString("FirstTimeAppVersion", ""), "1.2.0");
    // This key changes its name on the way: LatestAppVersion in the preferences becomes
    // LastAppVersion in the save game.
    EXPECT_EQ(Save().GetString("LastAppVersion", ""), "1.14.2");

    // The first run emptied the preferences, so a second one must not overwrite the save game with
    // blanks.
    Save().SetString("LastAppVersion", "kept");
    OldSaveGameUpgrade::Upgrade_1_15_0(*game);
    EXPECT_EQ(Save().GetString("LastAppVersion", ""), "kept") << "nothing to move, nothing changes";
}

} // namespace
