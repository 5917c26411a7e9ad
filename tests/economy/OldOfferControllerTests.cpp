/*
 * Pins the order in which purchase offers follow one another and the state kept for the running
 * one. The step rule is a static function and is checked as a table without a world; one test
 * works on a bare state, and the others put a state into a controller, act on it and read the
 * result. Time comes from a device clock that reads the fixture's own field, so an offer expires
 * by setting its start back or by moving that field. Tests that need the purchaser create it
 * before the ladder.
 */
#include "app/GameController.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "cards/LootboxWorld.h"
#include "economy/OldOfferController.h"
#include "economy/Purchaser.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/WorldMapSetup.h"
#include "meta/TournamentController.h"
#include "platform/DeviceClock.h"

#include <gtest/gtest.h>

namespace {

using vyr::IAP_OfferID;
using vyr::OldOfferController;
using vyr::PackOfferAvailability;

constexpr std::int64_t startMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC

// With SmallA active, MediumA follows if it was bought and SmallB if it was not. An unsold B offer
// leads to the next size only when moving up is allowed, otherwise to None; after HugeB there is
// no larger size, so both give None. The starter pack leads into SmallA just as None does, while
// the event offer is not part of the ladder and leads nowhere.
TEST(OfferLadder, TheNextRungFollowsTheTable) {
    struct Case {
        IAP_OfferID active;
        IAP_OfferID bought;   // the last bought offer is the active one
        IAP_OfferID unsold;   // it is not, moving up allowed
        IAP_OfferID stayDown; // it is not, moving up refused
    };
    for (const Case& c : {
             Case{IAP_OfferID::None, IAP_OfferID::SmallA, IAP_OfferID::SmallA, IAP_OfferID::SmallA},
             Case{IAP_OfferID::SmallA, IAP_OfferID::MediumA, IAP_OfferID::SmallB, IAP_OfferID::SmallB},
             Case{IAP_OfferID::SmallB, IAP_OfferID::MediumA, IAP_OfferID::MediumA, IAP_OfferID::None},
             Case{IAP_OfferID::MediumA, IAP_OfferID::LargeA, IAP_OfferID::MediumB, IAP_OfferID::MediumB},
             Case{IAP_OfferID::MediumB, IAP_OfferID::LargeA, IAP_OfferID::LargeA, IAP_OfferID::None},
             Case{IAP_OfferID::LargeA, IAP_OfferID::HugeA, IAP_OfferID::LargeB, IAP_OfferID::LargeB},
             Case{IAP_OfferID::LargeB, IAP_OfferID::HugeA, IAP_OfferID::HugeA, IAP_OfferID::None},
             Case{IAP_OfferID::HugeA, IAP_OfferID::Completed, IAP_OfferID::HugeB, IAP_OfferID::HugeB},
             Case{IAP_OfferID::HugeB, IAP_OfferID::Completed, IAP_OfferID::None, IAP_OfferID::None},
             Case{IAP_OfferID::Completed, IAP_OfferID::None, IAP_OfferID::None, IAP_OfferID::None},
             Case{IAP_OfferID::StarterPack, IAP_OfferID::SmallA, IAP_OfferID::SmallA, IAP_OfferID::SmallA},
             Case{IAP_OfferID::Event_AutoSpawn, IAP_OfferID::None, IAP_OfferID::None, IAP_OfferID::None},
         }) {
        SCOPED_TRACE(EnumNameOrNumber(c.active));
        // A bought offer gives the same next rung with either value of the last argument: leave to
        // move up matters only for an unsold one.
        EXPECT_EQ(OldOfferController::NextRung(c.active, true, true), c.bought);
        EXPECT_EQ(OldOfferController::NextRung(c.active, true, false), c.bought);
        EXPECT_EQ(OldOfferController::NextRung(c.active, false, true), c.unsold);
        EXPECT_EQ(OldOfferController::NextRung(c.active, false, false), c.stayDown);
    }
}

// The ladder of a game on the second island of two, with 3 stages visited, the purchase controller
// (optionally with a bought starter pack in its record) and a running tournament's offer state.
struct Ladder : ::testing::Test {
    Ladder() {
        // The lambdas hold this fixture and read nowMs at each query, so changing that field moves
        // the time for the whole game. The second source counts from startMs and therefore begins
        // at 0.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs - startMs; }, [] { return std::int64_t{0}; }});
        world.game.gameState->isStarted = true;
        auto& setup = world.app.world.CreateGameObject("WorldSetup").AddComponent<vyr::WorldMapSetup>();
        setup.islands = {{"Stage1", "Island1"}, {"Stage2", "Island2"}};
        world.game.worldSetup = setup;
        auto& stages = world.app.world.CreateGameObject("Stages").AddComponent<vyr::StageController>();
        stages.StagesVisited = 3;
        world.game.stageController = stages;
        // The object's name matches the second entry of the islands above, which is what puts the
        // game on the second island.
        world.game.stageActive = world.app.world.CreateGameObject("Stage2").AddComponent<vyr::StageScript>();
        tournament =
            &world.app.world.CreateGameObject("Tournament").AddComponent<vyr::TournamentController>();
        world.game.tournament = *tournament;
        // Gives a length to the offers that the tests run against the clock: SmallB has to be over
        // after three days, MediumA has to end 24 hours after its start, and LargeA has to be
        // running when it has just begun.
        for (auto* data : {&world.settings.iapSettingsObj.settings.smallOfferBPackData,
                           &world.settings.iapSettingsObj.settings.mediumOfferAPackData,
                           &world.settings.iapSettingsObj.settings.largeOfferAPackData}) {
            data->hours = 24;
        }
    }
    // The clock is shared by the whole process; left as it was, it would go on calling lambdas
    // that point into a destroyed fixture.
    ~Ladder() override { platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System()); }

    void StartPurchaser(bool boughtStarterPack) {
        // Written before the purchaser is initialised, so that the record is already there when it
        // starts.
        world.app.saveGame->SetInt(vyr::Purchaser::SAVE_BoughtStarterPack, boughtStarterPack ? 1 : 0);
        world.app.world.CreateGameObject("Purchaser")
            .AddComponent<vyr::Purchaser>()
            .Initialize(world.appController);
    }
    // The state is set after Initialize, so it replaces whatever that set up. A second call in one
    // test makes another controller, and the game then points to the newer one.
    OldOfferController& Start(OldOfferController::OfferState state) {
        auto& ladder = world.app.world.CreateGameObject("Offers").AddComponent<OldOfferController>();
        world.game.offerController = ladder;
        ladder.Initialize(world.game);
        ladder.SetState(state);
        return ladder;
    }
    vyr::DateTime Now() const { return vyr::BaseGameController::CurrentTime(); }

    std::int64_t nowMs = startMs;
    vyrtest::LootboxWorld world;
    vyr::TournamentController* tournament = nullptr;
};

// An empty state ends with SmallA as both the current and the last bought offer, which reads as
// purchased. The next rung is therefore that of a bought SmallA in the table, MediumA, and not
// SmallB.
TEST_F(Ladder, ABoughtStarterPackMakesANewRecordContinueAtMediumA) {
    StartPurchaser(true);
    OldOfferController& ladder = Start({});
    ladder.BoughtOffer(true);
    EXPECT_EQ(ladder.State()->currentOffer, IAP_OfferID::SmallA);
    EXPECT_EQ(ladder.State()->lastBoughtOffer, IAP_OfferID::SmallA);
    EXPECT_EQ(ladder.State()->eventOffer, IAP_OfferID::None);
    EXPECT_EQ(ladder.NextOfferTrigger(), 4);
    EXPECT_EQ(ladder.CurrentAvailability(), PackOfferAvailability::Purchased);
    EXPECT_EQ(ladder.DetermineNextOffer(false), IAP_OfferID::MediumA);
}

TEST_F(Ladder, ATimedOutSmallBAtTheTriggerMovesToMediumAStartedNow) {
    StartPurchaser(true);
    OldOfferController::OfferState state;
    state.currentOffer = IAP_OfferID::SmallB;
    // The last bought offer is not the current one, so this is the table's unsold SmallB, which
    // moves to MediumA only when moving up is allowed.
    state.lastBoughtOffer = IAP_OfferID::SmallA;
    state.startedOffer = true;
    // Three days back against a length of 24 hours, so the offer ended two days ago.
    state.offerStarted = Now().AddSecondsClamped(-3 * 86400.0);
    state.nextOfferTrigger = 2; // the second island's number + 1
    OldOfferController& ladder = Start(state);
    ASSERT_EQ(ladder.GetOfferState(IAP_OfferID::SmallB), PackOfferAvailability::TimedOut);
    ladder.CheckOffer();
    EXPECT_EQ(ladder.CurrentOffer(), IAP_OfferID::MediumA);
    // The new rung begins at the moment of the check, not at the time the old one ran out, so its
    // full 24 hours lie ahead.
    EXPECT_EQ(ladder.State()->offerStarted, Now());
    EXPECT_EQ(ladder.OfferEnd(), Now().AddSecondsClamped(24 * 3600.0));
    EXPECT_EQ(ladder.NextOfferTrigger(), 4);
    EXPECT_EQ(ladder.GetOfferState(IAP_OfferID::MediumA), PackOfferAvailability::Available);
    EXPECT_TRUE(ladder.IsInitialized());

    OldOfferController::OfferState early = state;
    // A trigger of 3 is above the 2 that this island reaches, so the timed-out offer stays, even
    // though 3 stages have been visited.
    early.nextOfferTrigger = 3;
    OldOfferController& waiting = Start(early);
    waiting.CheckOffer();
    EXPECT_EQ(waiting.CurrentOffer(), IAP_OfferID::SmallB) << "the trigger is not reached yet";
}

TEST_F(Ladder, BuyingTheEventOfferLeavesTheRungAlone) {
    StartPurchaser(false);
    OldOfferController::OfferState state;
    state.currentOffer = IAP_OfferID::MediumB;
    state.lastBoughtOffer = IAP_OfferID::SmallA;
    state.eventOffer = IAP_OfferID::Event_AutoSpawn;
    state.nextOfferTrigger = 7;
    OldOfferController& ladder = Start(state);
    // While an event offer is set, the purchase goes to it: it ends and the tournament is told,
    // but the rung, the last bought offer and the trigger of 7 keep their values.
    ladder.BoughtOffer(false);
    EXPECT_EQ(ladder.State()->eventOffer, IAP_OfferID::None);
    EXPECT_EQ(ladder.State()->currentOffer, IAP_OfferID::MediumB);
    EXPECT_EQ(ladder.State()->lastBoughtOffer, IAP_OfferID::SmallA);
    EXPECT_EQ(ladder.NextOfferTrigger(), 7);
    EXPECT_EQ(tournament->OfferState(), PackOfferAvailability::Purchased);
}

TEST_F(Ladder, OffersBelowTheActiveRungCountAsBoughtAndAboveAsNotYet) {
    StartPurchaser(false);
    OldOfferController::OfferState state;
    state.currentOffer = IAP_OfferID::LargeA;
    state.startedOffer = true;
    state.offerStarted = Now();
    OldOfferController& ladder = Start(state);
    // Position on the ladder decides here: SmallA counts as bought although no last bought offer
    // was set in this state.
    EXPECT_EQ(ladder.GetOfferState(IAP_OfferID::SmallA), PackOfferAvailability::Purchased);
    EXPECT_EQ(ladder.GetOfferState(IAP_OfferID::HugeA), PackOfferAvailability::NotYet);
    EXPECT_EQ(ladder.GetOfferState(IAP_OfferID::LargeA), PackOfferAvailability::Available);
    ladder.TimeOutNow();
    // One millisecond past the forced end, so the check does not hang on how an end equal to the
    // current time is treated.
    nowMs += 1;
    EXPECT_EQ(ladder.GetOfferState(IAP_OfferID::LargeA), PackOfferAvailability::TimedOut);

    // With the active rung not started, even a lower offer reads as not yet available, so the
    // started flag matters for the other rungs too.
    OldOfferController::OfferState notStarted = state;
    notStarted.startedOffer = false;
    EXPECT_EQ(Start(notStarted).GetOfferState(IAP_OfferID::SmallA), PackOfferAvailability::NotYet);
}

TEST_F(Ladder, SettingTheActiveOfferSortsRungsFromSpecialOffers) {
    OldOfferController::OfferState state;
    state.eventOffer = IAP_OfferID::StarterPack;
    state.SetActiveOffer(IAP_OfferID::SmallB);
    EXPECT_EQ(state.eventOffer, IAP_OfferID::None) << "a rung ends the starter pack";
    EXPECT_EQ(state.ActiveOffer(), IAP_OfferID::SmallB);
    state.SetActiveOffer(IAP_OfferID::Event_AutoSpawn);
    EXPECT_EQ(state.ActiveOffer(), IAP_OfferID::Event_AutoSpawn);
    state.SetActiveOffer(IAP_OfferID::MediumA);
    EXPECT_EQ(state.eventOffer, IAP_OfferID::Event_AutoSpawn) << "only the starter pack gives way";
    EXPECT_EQ(state.currentOffer, IAP_OfferID::MediumA);
    // None clears the special offer but not the rung, so the MediumA set underneath it becomes the
    // active offer.
    state.SetActiveOffer(IAP_OfferID::None);
    EXPECT_EQ(state.ActiveOffer(), IAP_OfferID::MediumA);
    EXPECT_TRUE(state.save_dirtyState);
}

} // namespace
