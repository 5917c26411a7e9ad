/*
 * Tests the two reward tracks of the ad hub, one for money boosts and one for tower speed. A video
 * passed to OnReward adds one to the track of its placement, and reaching the goal pays gems and
 * takes the goal off the count. Some tests call the hub directly, others go through the game's ad
 * screen to check which reports count at all. The last ones save the tracks and load them again
 * through the save controller.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "economy/PremiumCurrencyController.h"
#include "game/AdSettings.h"
#include "lib/ISaveController.h"
#include "meta/AdRewardsController.h"
#include "meta/BoosterRewardState.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using vyr::AdPlacement;

// A started game whose reward hub counts on the shipped tracks (6 videos, 100 gems).
struct RewardTracks : vyrtest::GameFixture {
    // Each test gets a freshly started game with the tutorial already ended, so the hub and the
    // premium currency that the helpers below read are in place.
    void SetUp() override {
        Start();
        EndTutorial();
    }
    vyr::AdRewardsController& Hub() const { return *game->adRewards; }
    double Gems() const { return game->premium->Balance().ToDouble(); }
};

// The worked cases rest on a goal of 6: starting at 5, one video makes 6, pays and leaves 0;
// starting at 8, it makes 9, pays a single time and leaves 9 - 6 = 3.
TEST_F(RewardTracks, EachTrackCountsItsBoostsVideosAndPaysAtTheGoalKeepingTheExcess) {
    // Stops at once if the settings change, since the expected counts and gems below would no
    // longer fit.
    ASSERT_EQ(game->AdSettings().moneyTrack.rvsNeeded, 6);
    ASSERT_EQ(game->AdSettings().moneyTrack.reward, 100);
    struct Case {
        const char* name;
        int moneyCount;
        std::vector<AdPlacement> videos;
        int moneyAfter;
        int towerAfter;
        double gemsPaid;
    };
    const std::vector<Case> cases = {
        {"the sixth money video pays", 5, {AdPlacement::MoneyExtend}, 0, 0, 100.0},
        {"a count above the goal pays once", 8, {AdPlacement::MoneyStart}, 3, 0, 100.0},
        {"other placements count nowhere",
         5,
         {AdPlacement::OfflineEarnings, AdPlacement::Moneybag, AdPlacement::RetryBoss, AdPlacement::Kickstart,
          AdPlacement::FreeLootbox},
         5,
         0,
         0.0},
        {"tower-speed videos count on their own track",
         5,
         {AdPlacement::TowerSpeedStart, AdPlacement::TowerSpeedExtend},
         5,
         2,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are set anew because the cases share one hub.
        Hub().moneyTrack.SetCount(c.moneyCount);
        Hub().towerSpeedTrack.SetCount(0);
        // The balance also carries over from case to case, so only the difference is checked.
        const double before = Gems();
        for (AdPlacement video : c.videos) {
            Hub().OnReward(video);
        }
        EXPECT_EQ(Hub().moneyTrack.Count(), c.moneyAfter);
        EXPECT_EQ(Hub().towerSpeedTrack.Count(), c.towerAfter);
        EXPECT_DOUBLE_EQ(Gems() - before, c.gemsPaid);
    }
}

TEST_F(RewardTracks, SixVideosFromNewLeaveTheCountAtZeroAndTheTotalAtSix) {
    // Starting from zero, the sixth video reaches the goal and is taken off the count, while
    // totalEver is not reduced by the payout.
    for (int i = 0; i < 6; ++i) {
        Hub().OnReward(i == 0 ? AdPlacement::MoneyStart : AdPlacement::MoneyExtend);
    }
    EXPECT_EQ(Hub().moneyTrack.Count(), 0);
    EXPECT_EQ(Hub().moneyTrack.state.totalEver, 6u);
}

TEST_F(RewardTracks, GetRewardFindsTheTrackOfEachBoostPlacementAndNoneForOthers) {
    EXPECT_EQ(Hub().GetReward(AdPlacement::MoneyStart), &Hub().moneyTrack);
    EXPECT_EQ(Hub().GetReward(AdPlacement::MoneyExtend), &Hub().moneyTrack);
    EXPECT_EQ(Hub().GetReward(AdPlacement::TowerSpeedStart), &Hub().towerSpeedTrack);
    EXPECT_EQ(Hub().GetReward(AdPlacement::TowerSpeedExtend), &Hub().towerSpeedTrack);
    EXPECT_EQ(Hub().GetReward(AdPlacement::OfflineEarnings), nullptr);
    // The INVALID placement must also give a null pointer, so callers have to check the result
    // before using the track.
    EXPECT_EQ(Hub().GetReward(AdPlacement::INVALID), nullptr);
}

TEST_F(RewardTracks, TheKickstartVideoCountsNowhereButItsTowerSpeedRewardCounts) {
    // The video itself is reported first and leaves the track at 0. The count of 1 comes only from
    // giving the tower boost, so one kickstart is not counted twice.
    game->ShowWaitForAdScreen(AdPlacement::Kickstart);
    game->IncentivizedReward(true, nullptr, nullptr, AdPlacement::Kickstart);
    EXPECT_EQ(Hub().towerSpeedTrack.Count(), 0);
    game->RewardKickstartTowerBoost();
    EXPECT_EQ(Hub().towerSpeedTrack.Count(), 1);
}

TEST_F(RewardTracks, AVideoCloseReportedTwiceCountsOnce) {
    // One screen is opened but its close is reported twice. The first report uses up the waiting
    // screen's reward, and the second must not add to the count.
    game->ShowWaitForAdScreen(AdPlacement::MoneyExtend);
    game->IncentivizedReward(true, nullptr, nullptr, AdPlacement::MoneyExtend);
    game->IncentivizedReward(true, nullptr, nullptr, AdPlacement::MoneyExtend);
    EXPECT_EQ(Hub().moneyTrack.Count(), 1);
}

TEST_F(RewardTracks, TheSaveWritesChangedTracksUnderTheirNamesAndARestartReadsThemBack) {
    vyr::ISaveController& store = game->SaveGame();
    // One video for tower speed and two for money give the tracks different counts, so records
    // stored under each other's name would show up.
    Hub().OnReward(AdPlacement::TowerSpeedStart);
    Hub().OnReward(AdPlacement::MoneyStart);
    Hub().OnReward(AdPlacement::MoneyExtend);
    game->Save();
    const std::optional<vyr::BoosterRewardState> money =
        store.GetObject<vyr::BoosterRewardState>("MoneyTrack");
    const std::optional<vyr::BoosterRewardState> tower =
        store.GetObject<vyr::BoosterRewardState>("TowerSpeedTrack");
    ASSERT_TRUE(money && tower);
    EXPECT_EQ(money->count, 2);
    EXPECT_EQ(money->totalEver, 2u);
    EXPECT_EQ(tower->count, 1);
    // Saving clears the mark, so an unchanged track is not due for writing again.
    EXPECT_FALSE(Hub().moneyTrack.isSaveDirty);
    // Loading again reads the stored counts and adds no second listener.
    Hub().Initialize(*game);
    EXPECT_EQ(Hub().moneyTrack.Count(), 2);
    EXPECT_EQ(Hub().onReward.ListenerCount(), 2u);
    // The count goes from 2 to 3; a listener added a second time would count this video twice and
    // give 4.
    Hub().OnReward(AdPlacement::MoneyExtend);
    EXPECT_EQ(Hub().moneyTrack.Count(), 3);
}

TEST_F(RewardTracks, AMissingRecordStartsAtZeroAndIsWrittenAtTheNextSave) {
    vyr::ISaveController& store = game->SaveGame();
    // Only the stored record is removed. LoadState must then find nothing and start over.
    store.DeleteKey("MoneyTrack");
    Hub().moneyTrack.LoadState();
    EXPECT_EQ(Hub().moneyTrack.Count(), 0);
    // Marked as changed although no video was counted; otherwise the save below could pass over
    // the track and the record would stay missing.
    EXPECT_TRUE(Hub().moneyTrack.isSaveDirty);
    Hub().Save();
    EXPECT_TRUE(store.GetObject<vyr::BoosterRewardState>("MoneyTrack").has_value());
}

} // namespace
