/*
 * Tests how AchievementController rewards defeated bosses and cleared waves exactly once per
 * count. HandleBossCounter takes the count from the player controller, so a test sets it there
 * first and then looks at the queued lootboxes; HandleWaveCounter is given the wave and returns
 * whether it granted something. Both keep the highest count handled so far in the saved state, and
 * the cases lean on that: the order of calls within a test matters. Further tests cover the stored
 * record's older form and the medium currency reward.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "economy/MediumCurrencyController.h"
#include "engine/Debug.h"
#include "game/GameSettings.h"
#include "game/WaveReward.h"
#include "meta/AchievementController.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The record as stored before its first field existed.
struct OlderAchieveState {
    // A controller that loads this record finds no rewardedUpToLevel in it. The counts 4 and 17
    // differ from a new record's 0 and -1, so kept values can be told from defaults.
    static constexpr const char* RecordName = "AchieveState";
    int rewardedUpToBoss = 4;
    int rewardedUpToWave = 17;
    template <class V>
    void Visit(V& v) {
        v("rewardedUpToBoss", rewardedUpToBoss);
        v("rewardedUpToWave", rewardedUpToWave);
    }
};

// Builds the smallest world the boss counter needs. Members are initialized in the order they
// stand, so app has to come first: the references below it are made from it.
struct BossCounterFixture : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::AchievementController* achievements = nullptr;

    BossCounterFixture() {
        appController.gameObject().SetActive(true);
        settings.lootboxes.bossDefeatedBox.name = "BossBox";
        // With a threshold of 1 the first boss gives nothing and the second is the first that can
        // give a box.
        settings.achievements.noBoxesUntilXBosses = 1;
        appController.gameSettings = settings;
        // The game controller has to exist before the player and the achievements, which both
        // receive it in Initialize.
        game = &app.MakeGameController();
        game->gameState.emplace();
        game->playerController = app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        game->playerController->Initialize(*game);
        achievements = &app.world.CreateGameObject("Achieve").AddComponent<vyr::AchievementController>();
        achievements->Initialize(*game);
    }
    // The list of boxes may be absent until something is queued; that counts as no boxes.
    std::vector<std::string> Boxes() const {
        const auto& queued = game->playerController->State()->lootboxes;
        return queued ? *queued : std::vector<std::string>{};
    }
};

TEST_F(BossCounterFixture, EachBossCountIsRewardedOnceAndOnlyWhenABoxMayBeGiven) {
    game->playerController->SetBossesDefeated(1);
    achievements->HandleBossCounter(true);
    EXPECT_TRUE(Boxes().empty()) << "the first bosses give no box";
    // The count 2 is passed over with false and then with true. Since the first call already
    // records it, the second has nothing new to reward.
    game->playerController->SetBossesDefeated(2);
    achievements->HandleBossCounter(false);
    EXPECT_TRUE(Boxes().empty()) << "not given, but the count is recorded";
    achievements->HandleBossCounter(true);
    EXPECT_TRUE(Boxes().empty()) << "a recorded count is never rewarded later";
    game->playerController->SetBossesDefeated(3);
    // Only the first of these calls sees a count above the recorded one, so one box is queued, not
    // two.
    achievements->HandleBossCounter(true);
    achievements->HandleBossCounter(true);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BossBox"}) << "beyond the table: the default boss box, once";
    EXPECT_EQ(achievements->State()->rewardedUpToBoss, 3);
}

// With the threshold at 1 and boxes at 3, 5 (empty) and 6: each count's reward, and the first boss lootbox
// event once, at the second boss.
TEST_F(BossCounterFixture, TheBossTableGivesItsBoxesAndTheDefaultBoxInItsGapsAndBeyond) {
    // Leaves 1, 2 and 4 without an entry, and gives 5 an entry whose box name is empty, which
    // means no box rather than the default one.
    settings.achievements.bossRewards = {{{"Box3"}, 3}, {{""}, 5}, {{"Box6"}, 6}};
    platform::AppAnalytics::Reset();
    struct Case {
        int bosses;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {1, {}},          // up to the threshold: nothing
        {2, {"BossBox"}}, // a gap of the table: the default box
        {3, {"Box3"}},    // exactly an entry
        {4, {"BossBox"}}, // a gap
        {5, {}},          // an entry without a box name
        {6, {"Box6"}},    // the last entry
        {7, {"BossBox"}}, // beyond the table
    };
    // The cases share one controller and must run with rising boss counts, because a count at or
    // below the recorded one would give nothing.
    for (const Case& c : cases) {
        const std::vector<std::string> before = Boxes();
        game->playerController->SetBossesDefeated(c.bosses);
        achievements->HandleBossCounter(true);
        const std::vector<std::string> after = Boxes();
        // Boxes stay queued from case to case, so only those behind the earlier length are
        // compared. At 3 bosses, for example, one box is already there and just Box3 is new.
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<long>(before.size()), after.end()),
                  c.added)
            << c.bosses << " bosses";
        // The count moves on even where no box was given, as at 1 and 5.
        EXPECT_EQ(achievements->CountBossesDefeated(), c.bosses);
    }
    const auto& events = platform::AppAnalytics::Events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& event) {
                                // Other events may be logged along the way, so only those with
                                // this name and exactly this step are counted.
                                return event.name == "FTUE_Tutorial_Step_Completed" &&
                                       event.parameters ==
                                           platform::AppAnalytics::Parameters{{"Step", "FTUE-5-BossLootbox"}};
                            }),
              1);
}

TEST_F(BossCounterFixture, AnEmptyTableGivesTheDefaultBoxAfterTheThreshold) {
    settings.achievements.bossRewards.clear();
    // The count jumps from 0 to 4 in one step and still gives a single box, not one for each boss
    // passed.
    game->playerController->SetBossesDefeated(4);
    achievements->HandleBossCounter(true);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"BossBox"});
}

// A new game starts at 0, 0, -1; a record written before the first field existed keeps its counts.
TEST_F(BossCounterFixture, ANewRecordStartsBeforeTheFirstWaveAndAStoredOneLoadsUnchanged) {
    ASSERT_TRUE(achievements->State());
    EXPECT_EQ(achievements->State()->rewardedUpToLevel, 0);
    EXPECT_EQ(achievements->CountBossesDefeated(), 0);
    // Waves count from 0, so -1 means none cleared yet, and wave 0 is still seen as new.
    EXPECT_EQ(achievements->CountWavesCleared(), -1);

    // Written under the controller's own key, so the Initialize of a second controller loads it
    // instead of starting a new record.
    app.saveGame->SetObject(vyr::AchievementController::SAVE_AchievedStats, OlderAchieveState{});
    auto& loaded = app.world.CreateGameObject("Loaded").AddComponent<vyr::AchievementController>();
    loaded.Initialize(*game);
    EXPECT_EQ(loaded.CountBossesDefeated(), 4);
    EXPECT_EQ(loaded.CountWavesCleared(), 17);
    loaded.SetCountWavesCleared(18);
    loaded.Save();
    // Reads the record back in its present form: the raised wave count is stored and the boss
    // count from the older record survives the round trip.
    const auto stored = app.saveGame->GetObject<vyr::AchievementController::AchieveState>(
        vyr::AchievementController::SAVE_AchievedStats);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rewardedUpToBoss, 4);
    EXPECT_EQ(stored->rewardedUpToWave, 18);
}

// Adds a stage to the boss fixture. The base constructor runs first, so the game, settings and
// achievements are ready when the stage is set up.
struct WaveCounterFixture : BossCounterFixture {
    vyr::StageScript& stage = app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();

    WaveCounterFixture() {
        settings.gameBalanceControl.emplace();
        // Points into the optional's own value, so gameBalanceControl must stay filled for as long
        // as this pointer is used.
        settings.gameBalanceUsed = &*settings.gameBalanceControl;
        stage.spots = app.world.CreateGameObject("Spots").AddComponent<vyr::TowerSpotController>();
        stage.gameController = *game;
        game->stageActive = stage;
    }
    // The waves among first..last that grant something.
    std::vector<int> Granted(int stageNumber, int first, int last) {
        std::vector<int> granted;
        for (int wave = first; wave <= last; ++wave) {
            // The call is made for its effect as well as its result: each new wave is recorded,
            // granted or not.
            if (achievements->HandleWaveCounter(stage, stageNumber, wave)) {
                granted.push_back(wave);
            }
        }
        return granted;
    }
};

TEST_F(WaveCounterFixture, OnTheFirstStageWavesOneThreeAndFourUnlockATowerLocation) {
    EXPECT_EQ(Granted(1, 0, 8), (std::vector<int>{1, 3, 4}));
    // Waves 5 to 8 grant nothing here but still raise the count.
    EXPECT_EQ(achievements->CountWavesCleared(), 8);
}

TEST_F(WaveCounterFixture, OtherStagesUnlockNoLocation) {
    EXPECT_TRUE(Granted(2, 0, 8).empty());
}

// Lost back to wave 2 after reaching wave 5: waves 3 to 5 are not handled again, wave 6 is.
TEST_F(WaveCounterFixture, WavesAreNotRewardedAgainAfterASetback) {
    EXPECT_EQ(Granted(1, 0, 2), std::vector<int>{1});
    EXPECT_EQ(Granted(1, 3, 5), (std::vector<int>{3, 4}));
    // Repeats waves that would otherwise grant 3 and 4; the recorded 5 keeps them from being given
    // twice, and the count does not fall back.
    EXPECT_TRUE(Granted(1, 2, 5).empty());
    EXPECT_EQ(achievements->CountWavesCleared(), 5);
    EXPECT_FALSE(achievements->HandleWaveCounter(stage, 1, 6));
    EXPECT_EQ(achievements->CountWavesCleared(), 6);
}

// The reward of the wave just beaten: its amount is granted and reported with that wave's number; the
// announcement is a plain diagnostics line, which writes nothing.
TEST_F(WaveCounterFixture, AMediumCurrencyRewardNamesTheBeatenWaveAndItsAmount) {
    game->mediumCurrency =
        app.world.CreateGameObject("Currency").AddComponent<vyr::MediumCurrencyController>();
    game->mediumCurrency->Initialize(*game);
    std::vector<std::string> lines;
    // The sink writes into the local list, so the old one has to be put back before the test ends
    // and the list is gone.
    const engine::Debug::Sink old =
        engine::Debug::SetSink([&lines](engine::LogType, const std::string& line) { lines.push_back(line); });
    vyr::WaveReward reward;
    reward.mediumCurrency = vyr::BigValue(75.0);
    achievements->RewardMediumCurrency(reward, 4);
    engine::Debug::SetSink(old);
    EXPECT_DOUBLE_EQ(game->mediumCurrency->MediumCurrency().ToDouble(), 75.0);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Awarding the player 75 MC for beating wave 4"),
              lines.end());
    // The wave number comes first, then the amount, joined by an underscore.
    EXPECT_EQ(vyr::AchievementController::RewardDetail(4, reward.mediumCurrency), "4_75");
}

} // namespace
