/*
 * Steps a battle world frame by frame and checks how LevelManagerScript moves from Preparing
 * through Spawning and Fighting to a succeeded or failed wave, and back to Preparing. The stage's
 * public fields set up a situation, and its cleared and failed counts show the outcome. Time
 * passes only through stepped frames, so a test arranges first and then steps. The last tests ask
 * for wave kinds, invasion tracks and the saved tower counter without stepping at all.
 */
#include "app/GameController.h"
#include "battle/BattleFixture.h"
#include "battle/EnemyController.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageBalance.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using State = vyr::LevelManagerScript::LevelState;
using vyr::BigValue;

// Kept apart from ::testing::Test so that a test can also build a fresh battle as a plain local
// object.
struct LevelManagerWorld : vyrtest::BattleWorld {
    LevelManagerWorld() {
        // Kickstarts only where a test asks for them.
        game->cooldownKickstart = 1e9f;
    }
    State Now() const { return levelManager->CurrentState(); }
    // Frames until the state is reached, at most `limit` of them; false when it never was.
    bool RunUntil(State wanted, int limit = 200) {
        // The state is checked before each frame, so one already reached costs no frame. A state
        // entered and left within a single frame goes unnoticed.
        for (int i = 0; i < limit && Now() != wanted; ++i) {
            Frames(1);
        }
        return Now() == wanted;
    }
    int CreepsOut() const { return enemies->ActiveCount(); }
};

struct LevelManagerFixture : ::testing::Test, LevelManagerWorld {};

TEST(LevelManagerStates, FollowTheirTriggersOnASteppedClock) {
    struct Case {
        const char* situation;
        std::function<void(LevelManagerWorld&)> arrange;
        int frames;
        State next;
    };
    // Five frames after the first still lie inside the wave's interval and twelve go past it, so
    // being in Preparing after 30 shows that something holds the wave back.
    const Case cases[] = {
        {"the first frame prepares a wave", [](auto&) {}, 1, State::Preparing},
        {"the wave waits for its interval", [](auto& f) { f.Frames(1); }, 5, State::Preparing},
        {"after the interval it spawns", [](auto& f) { f.Frames(1); }, 12, State::Spawning},
        {"a stage completing its invasion holds the wave",
         [](auto& f) {
             f.Frames(1);
             f.stage->isCompletingRound = true;
         },
         30, State::Preparing},
        {"the delay of a round change holds it",
         [](auto& f) {
             f.Frames(1);
             f.levelManager->DelayWave();
         },
         30, State::Preparing},
        {"a creep at the end fails the wave, which is prepared again",
         [](auto& f) {
             f.Frames(1);
             // No frame follows: with the kickstart held off by its cooldown, FailWave itself
             // leads on to Preparing.
             f.levelManager->FailWave({});
         },
         0, State::Preparing},
        {"the tutorial's forced success", [](auto& f) { f.levelManager->ChangeState(State::SucceededWave); },
         1, State::Preparing},
    };
    for (const Case& c : cases) {
        LevelManagerWorld f;
        c.arrange(f);
        f.Frames(c.frames);
        EXPECT_EQ(f.Now(), c.next) << c.situation;
    }
}

TEST_F(LevelManagerFixture, AWaveIsSpawnedFoughtAndClearedThenTheNextIsPrepared) {
    // Slow enough that no creep gets through while the wave is placed.
    stage->currentBalance->speedEnemy = 0.5f;
    ASSERT_TRUE(RunUntil(State::Spawning));
    ASSERT_TRUE(RunUntil(State::Fighting, 400)) << "the spawner placed the whole wave";
    const int count = game->GameSettings().GetEnemyWaveCount(0);
    EXPECT_EQ(CreepsOut(), count);
    EXPECT_EQ(levelManager->EnemyHealth(), stage->health);
    enemies->KillAllEnemies();
    ASSERT_TRUE(RunUntil(State::SucceededWave, 10)) << "once every creep is back in its pool";
    Frames(1);
    EXPECT_EQ(Now(), State::Preparing);
    EXPECT_EQ(stage->cleared, 1);
}

TEST_F(LevelManagerFixture, ABossWaveMakesOneBossScaledByItsWave) {
    stage->boss = true;
    ASSERT_TRUE(RunUntil(State::Fighting, 400));
    ASSERT_EQ(CreepsOut(), 1);
    // The single boss stands for the whole wave: its multiplier is the creep count that wave 0 has
    // in the settings.
    const vyr::CreepScript& boss = *enemies->bosses->ActiveEnemies().front();
    EXPECT_TRUE(boss.IsBoss());
    EXPECT_EQ(boss.state.multiplierWaveCount, game->GameSettings().GetEnemyWaveCount(0));
    EXPECT_EQ(boss.Health(), stage->bossHealth);
}

TEST_F(LevelManagerFixture, AWaveThatFailsWhileSpawningStopsSpawningAndKeepsItsFailure) {
    ASSERT_TRUE(RunUntil(State::Spawning));
    // Waiting for two creeps makes the failure hit a spawner that is already at work.
    while (CreepsOut() < 2) {
        Frames(1);
    }
    levelManager->FailWave({});
    // No next wave in this test: only the failed one's spawner could still place creeps.
    levelManager->delayWave = 1e9f;
    EXPECT_EQ(Now(), State::Preparing);
    Frames(100);
    EXPECT_EQ(CreepsOut(), 0) << "the rest of the failed wave never came";
    EXPECT_EQ(Now(), State::Preparing) << "not overwritten by Fighting";
}

TEST_F(LevelManagerFixture, CreepsArrivingTogetherCountAsOneLoss) {
    stage->state.wave = 2;
    // Without a cooldown the kickstart can be offered, so FailWave stops in FailedWave instead of
    // going straight on to Preparing.
    game->cooldownKickstart = 0.0f;
    Frames(1);
    levelManager->FailWave({});
    levelManager->FailWave({});
    EXPECT_EQ(stage->failed, 1);
    EXPECT_EQ(Now(), State::FailedWave) << "the kickstart waits for the banners";
}

TEST_F(LevelManagerFixture, AKickstartOfferThatCannotShowCountsAsDeclined) {
    stage->state.wave = 2;
    game->cooldownKickstart = 0.0f;
    Frames(1);
    levelManager->FailWave({});
    ASSERT_EQ(Now(), State::FailedWave);
    ASSERT_TRUE(levelManager->offerKickstart);
    // This frame takes up the offer, can't show it and treats it as refused: the flag is cleared
    // and the wave goes from 2 to 1.
    Frames(1);
    EXPECT_EQ(Now(), State::Preparing) << "no offer screen: declined, not stalled in Kickstart";
    EXPECT_FALSE(levelManager->offerKickstart);
    EXPECT_EQ(stage->state.wave, 1) << "declining steps one wave back";
}

TEST_F(LevelManagerFixture, TheFightBossRequestEndsTheRepeatedWaveWithoutItsBanner) {
    stage->state.repeatCurrentWave = true;
    ASSERT_TRUE(RunUntil(State::Spawning));
    // Two requests before a frame are still one flag: the next frame clears it and ends the
    // repeating, and the wave counts as cleared once.
    levelManager->RequestProgressToNextWave();
    levelManager->RequestProgressToNextWave();
    Frames(1);
    EXPECT_FALSE(levelManager->progressToNextWaveRequested) << "consumed once";
    EXPECT_FALSE(stage->RepeatCurrentWave());
    ASSERT_TRUE(RunUntil(State::Preparing, 100));
    EXPECT_EQ(stage->cleared, 1) << "the wave ends as succeeded";
}

// A wave the boss call cuts short reports its own health when it ends, whatever the level manager held
// before: nothing yet (the first wave after a start) or the last boss's.
TEST(LevelManagerWaveEnd, AWaveCutShortReportsItsOwnHealth) {
    for (const double before : {0.0, 165290.0}) {
        SCOPED_TRACE(before);
        LevelManagerWorld f;
        f.stage->state.repeatCurrentWave = true;
        // Planted before the wave starts: 165290 would be reported at the end if the stage's 1470
        // didn't replace it.
        f.levelManager->enemyHealthCached = BigValue(before);
        std::vector<BigValue> reported;
        // The health is read inside the event, since after RunUntil it could already belong to the
        // next wave.
        f.levelManager->onWaveEnded.AddListener(
            [&f, &reported](bool) { reported.push_back(f.levelManager->EnemyHealth()); });
        f.stage->health = BigValue(1470.0);
        ASSERT_TRUE(f.RunUntil(State::Spawning));
        f.levelManager->RequestProgressToNextWave();
        ASSERT_TRUE(f.RunUntil(State::Preparing, 400));
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported.front().ToString(), BigValue(1470.0).ToString());
    }
}

TEST_F(LevelManagerFixture, WaveKindsFollowTheUnlockAndTheFixedSpawns) {
    vyr::Wave first;
    first.resistance = vyr::TowerType::SPLASH;
    vyr::Wave second;
    second.resistance = vyr::TowerType::AIR;
    stage->types = {first, second};
    // The arguments are the invasion, counted from 0, and the wave, counted from 1; wave 4 is
    // asked for as part of invasion 1.
    EXPECT_EQ(levelManager->GetWaveType(0, 1).resistance, vyr::TowerType::NONE)
        << "the very first wave is plain";
    EXPECT_EQ(levelManager->GetWaveType(0, 2).resistance, vyr::TowerType::SPLASH);
    EXPECT_EQ(levelManager->GetWaveType(0, 3).resistance, vyr::TowerType::SPLASH) << "before the unlock wave";
    EXPECT_EQ(levelManager->GetWaveType(1, 4).resistance, vyr::TowerType::AIR) << "the second kind at wave 4";
    stage->types = {first};
    // With one kind there is nothing to switch to, so waves 2 to 11 all get it, across invasions 0
    // to 3.
    for (int wave = 2; wave < 12; ++wave) {
        EXPECT_EQ(levelManager->GetWaveType(wave / 3, wave).resistance, vyr::TowerType::SPLASH) << wave;
    }
    EXPECT_EQ(levelManager->GenerateWavesForTopUI(*stage).size(), 6u);
    // The % operator would give -1 here; Mod wraps a negative value to the end of the range, as an
    // index needs.
    EXPECT_EQ(vyr::LevelManagerScript::Mod(-1, 3), 2);
    EXPECT_EQ(levelManager->GetInvasionFromWaveCount(4), 1);
}

// The wave's kind is its entry of the invasion's track, the last entry past the track's end.
TEST_F(LevelManagerFixture, TheWaveKindIsTheInvasionTracksEntryForTheWave) {
    vyr::Wave splash;
    splash.resistance = vyr::TowerType::SPLASH;
    vyr::Wave air;
    air.resistance = vyr::TowerType::AIR;
    air.everyXRounds = 5;
    vyr::Wave slow;
    slow.resistance = vyr::TowerType::SLOW;
    stage->types = {splash, air, slow};
    stage->currentBalance->invasionWaveCount = 4;
    const int count = stage->InvasionWaveCount();
    ASSERT_GT(count, 1);
    for (int invasion = 0; invasion < 8; ++invasion) {
        // Set before the track is generated, so that track and lookup are asked about the same
        // invasion.
        stage->state.invasion = invasion;
        const std::vector<vyr::Wave> track = levelManager->GenerateInvasionTrack(stage);
        ASSERT_EQ(static_cast<int>(track.size()), count);
        // With a count of 4 the waves are -1, 0, 1, 3, 4 and 7: waves 0, 1 and 3 have their own
        // entry, while -1, 4 and 7 fall to the last one.
        for (const int wave : {-1, 0, 1, count - 1, count, count + 3}) {
            stage->state.wave = wave;
            const vyr::Wave& expected =
                wave >= 0 && wave < count ? track[static_cast<std::size_t>(wave)] : track.back();
            EXPECT_EQ(levelManager->GetWaveResistance(stage).resistance, expected.resistance)
                << "invasion " << invasion << ", wave " << wave;
        }
    }
}

TEST_F(LevelManagerFixture, TheTowersBoughtCounterIsKeptInThePreferences) {
    // The setter writes to the preferences at once: no frame and no separate save comes before the
    // value is read back.
    levelManager->SetTowersSpawned(7);
    EXPECT_EQ(game->Preferences().GetInt(vyr::LevelManagerScript::SAVE_TowersBought, 0), 7);
}

} // namespace
