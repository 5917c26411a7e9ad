/*
 * Exercises an event stage that hands out towers by itself, both while it runs and for time spent
 * away. The saved record holds the stamp of the last hand-out; HandleOfflineActions compares it
 * with the device clock, fills free stash spots and moves the stamp on, while the running timer
 * counts down with the frames. The first such call only arms the record, so one fixture makes it
 * up front and another leaves it out. Other cases cover boss levels, bought boosts, the absence of
 * money and the life of the saved record.
 */
#include "app/GameController.h"
#include "battle/EventStageWorld.h"
#include "battle/StageController.h"
#include "economy/Purchaser.h"
#include "engine/Image.h"
#include "lib/ISaveController.h"
#include "towers/RouletteButtonScript.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

struct AutoSpawnFixture : ::testing::Test, vyrtest::EventStageWorld {
    AutoSpawnFixture() { stage.HandleOfflineActions(); } // the first run only starts the count

    vyr::EventStageBossAutoSpawn::BossAutoSpawnState& Record() { return stage.eventStageState; }
    // A restart after the system clock was moved: the clock reads the system time again and is raised to
    // the last time online, as the game controller does at start-up.
    void Restart(std::int64_t systemShiftMilliseconds, vyr::DateTime lastTimeOnline) {
        // Shifting only the system source while the monotonic one keeps its value imitates a
        // changed wall clock. RaiseFloor comes after Reset so that it applies to the newly read
        // time.
        device.system += systemShiftMilliseconds;
        platform::DeviceClock::Instance().Reset(
            {[this] { return device.system; }, [this] { return device.monotonic; }, [] { return 0; }});
        platform::DeviceClock::Instance().RaiseFloor(lastTimeOnline.ToUnixMilliseconds());
    }
};

struct FreshStage : ::testing::Test, vyrtest::EventStageWorld {};

TEST_F(FreshStage, TheFirstRunHandsOutNothingWhateverTheStampSays) {
    // A default stamp lies far from the present, so counting from it would fill the stash; the
    // first run must replace it with the current time.
    stage.eventStageState.lastTowerSpawn = vyr::DateTime();
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 0);
    EXPECT_TRUE(stage.eventStageState.spawnOfflineTowers);
    EXPECT_EQ(stage.eventStageState.lastTowerSpawn.Ticks(), Now().Ticks());
}

TEST_F(FreshStage, AWrongBalanceHolderIsASetUpError) {
    auto& plain = w.app.world.CreateGameObject("Plain").AddComponent<vyr::StageBalanceController>();
    stage.balanceController = plain;
    EXPECT_THROW(static_cast<void>(stage.EventBalance()), std::bad_cast);
}

TEST_F(AutoSpawnFixture, TimeAwayHandsOutOneTowerPerWholeIntervalUpToTheFreeSpots) {
    const vyr::DateTime start = Record().lastTowerSpawn;
    Advance(9.0);
    // Nine seconds hold no whole interval, so the stamp stays; moving it here would lose those
    // seconds on every short visit.
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 0);
    EXPECT_EQ(Record().lastTowerSpawn.Ticks(), start.Ticks()) << "the 9 seconds keep counting";
    Advance(12.0);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 2) << "21 seconds with an interval of 10";
    // The 21 seconds pay for two towers, and the stamp jumps to now rather than to 20 seconds
    // after the start, so the odd second is dropped.
    EXPECT_EQ(Record().lastTowerSpawn.Ticks(), Now().Ticks());
    Advance(95.0);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 4) << "9 intervals, but only two spots were free";
    EXPECT_TRUE(stage.towerQueue.empty()) << "nothing waits beyond the free spots";
}

TEST_F(AutoSpawnFixture, NinetyFiveSecondsAwayFillFourFreeSpots) {
    Advance(95.0);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 4);
    EXPECT_EQ(Record().lastTowerSpawn.Ticks(), Now().Ticks());
}

TEST_F(AutoSpawnFixture, AClockSetBackGrantsNothing) {
    Advance(30.0);
    const vyr::DateTime lastOnline = Now();
    Record().lastTowerSpawn = lastOnline;
    // The clock goes one day back, but the floor equals the stamp, so the time away is zero
    // instead of negative. Ten more seconds then complete one interval.
    Restart(-86'400'000, lastOnline);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 0) << "a day back reads as no time away";
    Advance(10.0);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 1) << "and the clock runs on from the saved mark";
}

TEST_F(AutoSpawnFixture, AStampAheadOfTheClockGrantsNothingAndCountsFromNow) {
    // One hour ahead gives a negative time away. Left in place, such a stamp would stop hand-outs
    // for that hour, so it is pulled back to now.
    Record().lastTowerSpawn = Now().AddTicksClamped(3600 * vyr::DateTime::TicksPerSecond);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 0);
    EXPECT_EQ(Record().lastTowerSpawn.Ticks(), Now().Ticks()) << "no future stamp holds the timer back";
    Advance(10.0);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 1);
}

TEST_F(AutoSpawnFixture, AClockSetForwardGrantsNoMoreThanTheFreeSpots) {
    const vyr::DateTime lastOnline = Now();
    // Ten days are 864,000 seconds, or 86,400 intervals, yet the four free spots cap the hand-out.
    Restart(10LL * 86'400'000, lastOnline);
    stage.HandleOfflineActions();
    EXPECT_EQ(TowersInStash(), 4);
    EXPECT_TRUE(stage.towerQueue.empty());
}

TEST_F(AutoSpawnFixture, BuyPressesShortenTheTimerAndBuyNothingUnlessSpawningIsPaused) {
    struct Case {
        const char* what;
        bool pause;
        float infoDelay;
        float left;
    };
    // Four presses take 0.5 each off a running timer, 10 to 8. A paused game or a positive
    // delayInfo leaves it at 10, and no press reports a purchase.
    for (const Case c : {Case{"running", false, 0.0f, 8.0f}, Case{"paused", true, 0.0f, 10.0f},
                         Case{"start information showing", false, 1.0f, 10.0f}}) {
        stage.spawnTower = 10.0f;
        stage.delayInfo = c.infoDelay;
        if (c.pause) {
            w.game.PauseGame();
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_FALSE(stage.TryBuyTower()) << c.what;
        }
        EXPECT_FLOAT_EQ(stage.spawnTower, c.left) << c.what;
        EXPECT_EQ(TowersInStash(), 0) << c.what;
        w.game.UnpauseGame();
    }
}

TEST_F(AutoSpawnFixture, TheTimerHandsOutATowerWhenItRunsOutAndFillsTheBuyButton) {
    auto& button = w.app.world.CreateGameObject("Buy").AddComponent<vyr::RouletteButtonScript>();
    button.fillBarRoulette = w.app.world.CreateGameObject("Fill").AddComponent<engine::Image>();
    auto& bar = w.app.world.CreateGameObject("StashUI").AddComponent<vyr::StashUIController>();
    bar.buttonRoulette = button;
    stage.stashUI = bar;
    stage.spawnTower = 10.0f;
    stage.eventStageState.spawnSpeed = 2.0f;
    w.app.world.Step(0.25f); // the game controller's loop drives the stage
    // A step of 0.25 at speed 2 takes off 0.5. The fill is the elapsed part of the interval, 0.5 /
    // 10 = 0.05.
    EXPECT_FLOAT_EQ(stage.spawnTower, 9.5f) << "the frame time at the state's speed";
    EXPECT_NEAR(button.fillBarRoulette->fillAmount(), 0.05f, 1e-5f);
    EXPECT_EQ(TowersInStash(), 0);
    // With 0.2 left, the same 0.5 step passes zero: one tower arrives, and the timer restarts at
    // the full interval without carrying over the 0.3.
    stage.spawnTower = 0.2f;
    w.app.world.Step(0.25f);
    EXPECT_EQ(TowersInStash(), 1);
    EXPECT_FLOAT_EQ(stage.spawnTower, stage.EventBalance().spawnTowerInterval);
    EXPECT_EQ(Record().lastTowerSpawn.Ticks(), Now().Ticks());
    EXPECT_FLOAT_EQ(button.fillBarRoulette->fillAmount(), 0.0f);
}

TEST_F(AutoSpawnFixture, EachBossRaisesTheTowerLevelOnceWhenTheNextBossWaveApproaches) {
    struct Step {
        int waveTotal;
        int level;
        int bosses;
    };
    // Boss waves have the indexes 2, 5 and 8. At a total of 3 the first boss is behind, but level
    // 2 comes only at 5; repeating 5 must change nothing, and 8 brings level 3.
    for (const Step s :
         {Step{1, 1, 0}, Step{2, 1, 0}, Step{3, 1, 0}, Step{5, 2, 1}, Step{5, 2, 1}, Step{8, 3, 2}}) {
        stage.state.waveTotal = s.waveTotal;
        stage.HandleWaveRewards();
        EXPECT_EQ(stage.RouletteLevel(), s.level) << s.waveTotal;
        EXPECT_EQ(Record().bossesDefeated, s.bosses) << s.waveTotal;
    }
}

TEST_F(AutoSpawnFixture, BoughtEventBoostsRaiseTheLevelAndTheSpeedOnce) {
    auto& purchaser = w.app.world.CreateGameObject("Purchaser").AddComponent<vyr::Purchaser>();
    purchaser.Initialize(w.appController);
    vyr::Purchaser::IAPEventStats& bought = purchaser.ConsumableEventStatsHandler();
    bought.spawnLevels = 2;
    bought.spawnSpeed = 1;
    // Cleared first so that the later check proves that consuming the boosts marks the stats for
    // saving.
    bought.save_dirty = false;
    stage.ConsumeOfferStats();
    EXPECT_EQ(stage.RouletteLevel(), 3);
    EXPECT_FLOAT_EQ(Record().spawnSpeed, 2.0f);
    EXPECT_TRUE(bought.IsEmpty());
    EXPECT_TRUE(bought.save_dirty);
    stage.ConsumeOfferStats();
    EXPECT_EQ(stage.RouletteLevel(), 3) << "used up";
}

TEST_F(AutoSpawnFixture, TheStageHasNoMoney) {
    EXPECT_FALSE(stage.UsesMoney());
    stage.GainMoney(vyr::BigValue(50.0));
    EXPECT_EQ(stage.Money(), vyr::BigValue());
    EXPECT_FALSE(stage.SpendMoney(vyr::BigValue(0.0), false));
    vyr::BigValue amount(10.0);
    EXPECT_FALSE(Record().SpendMoney(amount, true));
    EXPECT_FALSE(Record().EarnMoney(amount));
}

TEST_F(AutoSpawnFixture, TheRecordCarriesTheTimerAndTheStageRecord) {
    stage.baseState = &stage.state;
    stage.state.waveTotal = 7;
    stage.state.endlessInvasions = 2;
    Record().levelRoulette = 4;
    Record().bossesDefeated = 2;
    Record().spawnSpeed = 1.5f;
    stage.SaveState(stage.EventName());
    const auto stored =
        w.app.saveGame->GetObject<vyr::EventStageBossAutoSpawn::BossAutoSpawnState>("Event_Boss-1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->waveTotal, 7);
    EXPECT_EQ(stored->endlessInvasions, 2);
    EXPECT_EQ(stored->levelRoulette, 4);
    EXPECT_EQ(stored->bossesDefeated, 2);
    EXPECT_FLOAT_EQ(stored->spawnSpeed, 1.5f);
    EXPECT_TRUE(stored->spawnOfflineTowers);
    EXPECT_EQ(stored->lastTowerSpawn.Ticks(), Record().lastTowerSpawn.Ticks());
    // Loading the same key through the general stage loader must work too, since the event record
    // also carries the plain stage fields.
    const auto asStage = vyr::StageController::LoadEventStageState(vyr::TournamentType::BossAutoSpawn,
                                                                   "Event_Boss-1", *w.app.saveGame);
    ASSERT_TRUE(asStage);
    EXPECT_EQ(asStage->waveTotal, 7) << "the leaderboard reads the wave total";
}

TEST_F(AutoSpawnFixture, AfterTheRewardsAreClaimedNoSaveRecreatesTheRecord) {
    stage.baseState = &stage.state;
    stage.Save(false);
    ASSERT_TRUE(w.app.saveGame->HasKey("Event_Boss-1"));
    stage.ClaimRewards();
    EXPECT_FALSE(w.app.saveGame->HasKey("Event_Boss-1"));
    EXPECT_TRUE(stage.blockStageSave);
    EXPECT_FALSE(stage.waitingForRewardLootbox) << "no reward entry for the rank";
    // blockStageSave is set by now, so even this later save must not bring back the deleted key.
    stage.Save(true);
    EXPECT_FALSE(w.app.saveGame->HasKey("Event_Boss-1"));
}

} // namespace
