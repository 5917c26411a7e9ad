/*
 * Follows a tournament from its first start through the opponents' simulated runs to the reward
 * and the next tournament, on a clock the tests move by hand. The fixture replaces the device
 * clock's sources with its own counters, fills the settings and then sets up game, player and
 * tournament in that order. A test usually calls Start, moves time with Advance, runs
 * UpdateContestants or AddPlayerScore and reads the rows. Where only the standing matters, Rows
 * sets it directly. Some tests copy the record and put it back, to send it through the same time
 * span by another route.
 */
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/GameSettings.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "platform/DeviceClock.h"
#include "support/LogCapture.h"
#include "support/WarningCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using vyr::BigValue;
using vyr::DateTime;
using State = vyr::TournamentController::ActivityState;
using Calculation = vyr::TournamentController::CalculationType;

// In seconds, the unit that Advance, TimeSpanSerializable and AddSecondsClamped take in these
// tests.
constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;

// A game with a player and the tournament on a clock the test steps. The opponents share one profile:
// a head start of 8, three first runs of 10 minutes, two runs of an hour a day; first place earns two
// Beginner boxes. `Start` begins the player's first tournament, a week long from now.
struct TournamentFixture : ::testing::Test {
    std::int64_t systemMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC
    // Advance moves only this reading. The system time stays where it is, so tournament time in
    // these tests follows the monotonic source.
    std::int64_t monotonicMs = 0;
    // Must stay ahead of appController and settings, whose initialisers create their objects
    // through it.
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::GameController* game = nullptr;
    vyr::PlayerController* player = nullptr;
    vyr::TournamentController* tournament = nullptr;

    TournamentFixture() {
        // The lambdas capture this and read the counters at each call, so a changed counter takes
        // effect at once. The clock is a shared instance, so the destructor has to put the system
        // sources back before the captured fixture is gone.
        platform::DeviceClock::Instance().Reset(
            {[this] { return systemMs; }, [this] { return monotonicMs; }, [] { return std::int64_t{0}; }});
        // Activated only after the clock sources are replaced, so time read on activation is the
        // test's time.
        appController.gameObject().SetActive(true);
        vyr::LootboxDefinition beginner;
        beginner.name = "Beginner_1";
        beginner.boxType = vyr::LootBoxType::Beginner;
        settings.lootboxes.generic.push_back(beginner);
        settings.lootboxes.UpdateList();
        vyr::TournamentSettings& t = Tournaments();
        vyr::TournamentSettings::TournamentRewardData first;
        first.place = 1;
        first.lootbox = {vyr::LootBoxType::Beginner, 2};
        t.rewards = {first};
        t.participants = 3;
        vyr::TournamentSettings::TournamentBehaviour profile;
        // Ranges with equal ends leave nothing to chance, which lets the tests expect exact
        // progressions.
        profile.progressionPerRun = {1.0f, 1.0f};
        profile.headStart = {8.0f, 8.0f};
        profile.differenceToPlayer = {3.0f, 3.0f};
        // The upper end of this whole-number range is exclusive: {2, 3} gives two runs every day.
        profile.sessions.perDayAmount = {2, 3};
        // Run and session lengths are in minutes. A first session of 30 with runs of 10 gives the
        // three opening runs.
        profile.sessions.runLength = {60.0f, 60.0f};
        profile.sessions.firstSessionLength = {30.0f, 30.0f};
        profile.sessions.firstRunLength = {10.0f, 10.0f};
        t.aiBehaviours = {profile};
        t.firstTournamentLength = vyr::TimeSpanSerializable(7 * Day);
        t.availableTournaments.resize(2);
        // Used from the second tournament on; the first one starts at once and takes its length
        // from firstTournamentLength.
        t.tournaments = {
            {{vyr::TournamentSettings::DayOfWeek::Monday, 9, 0}, vyr::TimeSpanSerializable(2 * Day)}};
        t.eventNames = {{vyr::EventStageType::BossAutoSpawn_1_YingYang, "EventStage_1"}};
        appController.gameSettings = settings;
        game = &app.MakeGameController();
        game->gameState.emplace();
        player = &app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
        // The tournament's Initialize takes the player, so the player is set up and handed to the
        // game first.
        player->Initialize(*game);
        game->playerController = *player;
        tournament = &app.world.CreateGameObject("Tournament").AddComponent<vyr::TournamentController>();
        game->tournament = *tournament;
        tournament->Initialize(*game, *player);
    }
    ~TournamentFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    vyr::TournamentSettings& Tournaments() { return settings.tournamentsObj.settings; }
    // Moves the clock and then lets the tournament react, so that its state, such as Ended, is
    // current on return. Opponents' runs are counted by calling UpdateContestants afterwards.
    void Advance(double seconds) {
        monotonicMs += static_cast<std::int64_t>(seconds * 1000.0);
        tournament->HandleUpdate();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on after it.
    void Start() {
        tournament->StartNewTournament();
        ASSERT_EQ(tournament->CurrentTournamentState(), State::Active);
    }
    // Takes the contestant's id, which counts from 1: id 2 is the element at index 1. An id
    // without a row throws from at(). The reference points into the live record, so fetch it again
    // after SetState or SetContestants.
    const vyr::TournamentContestant& Row(int id) const {
        return tournament->State().contestants.at(static_cast<std::size_t>(id - 1));
    }
    // The player and two opponents at the given progressions, with the rows built.
    void Rows(double playerProgression, double second, double third) {
        // Only id, isPlayer and progression are set. Names keep their default, "Contestant", and
        // there are no behaviours or sessions.
        std::vector<vyr::TournamentContestant> rows(3);
        const double values[] = {playerProgression, second, third};
        for (int i = 0; i < 3; ++i) {
            rows[static_cast<std::size_t>(i)].id = i + 1;
            rows[static_cast<std::size_t>(i)].isPlayer = i == 0;
            rows[static_cast<std::size_t>(i)].progression = BigValue(values[i]);
        }
        tournament->SetContestants(rows);
        tournament->GenerateLatestScores();
    }
};

TEST_F(TournamentFixture, TheFirstTournamentStartsNowWithThePlayerFirstAndGeneratedOpponents) {
    Start();
    EXPECT_EQ(tournament->TimeStart(), vyr::BaseGameController::CurrentTime());
    EXPECT_EQ(tournament->TimeEnd().Ticks() - tournament->TimeStart().Ticks(), 7 * DateTime::TicksPerDay);
    const auto& rows = tournament->Contestants();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0].isPlayer);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].name, player->Username());
    EXPECT_FALSE(rows[0].name.empty());
    // The player's row has no behaviour, since its progress comes from AddPlayerScore and not from
    // simulated runs.
    EXPECT_FALSE(rows[0].behaviour.has_value());
    for (int id : {2, 3}) {
        const vyr::TournamentContestant& opponent = Row(id);
        EXPECT_FALSE(opponent.isPlayer);
        EXPECT_EQ(opponent.id, id);
        EXPECT_NE(opponent.name, "Contestant") << "a generated name";
        ASSERT_TRUE(opponent.behaviour.has_value());
        // The start does not apply the allowance yet: 8 stands although maxDifference is 3. The
        // cut comes with the first update.
        EXPECT_EQ(opponent.progression, BigValue(8.0)) << "the head start";
        EXPECT_EQ(opponent.maxDifference, BigValue(3.0));
        ASSERT_EQ(opponent.sessions.size(), 3u) << "three runs of 10 minutes fill the first 30";
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(opponent.sessions[i].start, tournament->TimeStart().AddSecondsClamped(600.0 * i)) << i;
        }
        EXPECT_EQ(opponent.nextSessionStart, tournament->TimeStart().AddSecondsClamped(10 * Minute))
            << "the first run's start plus the last run's length";
    }
    EXPECT_NE(Row(2).name, Row(3).name);
    EXPECT_EQ(tournament->PlayerRank(), 3) << "both opponents start ahead";
    // Equal to the current rank, so a new tournament begins with no rank change to show.
    EXPECT_EQ(tournament->PreviousPosition(), 3);
}

// A seeded game rolls the same whether a tournament runs or not: the opponents draw from their own streams.
TEST_F(TournamentFixture, TheSimulationLeavesTheSharedRandomStreamAlone) {
    engine::Random::InitState(42);
    // Taken from a separate generator with the same seed, so the shared one is not touched. If
    // anything below drew even one number from it, the final check would see a later number of the
    // sequence.
    const std::uint32_t expected = engine::RandomGenerator(42).NextUInt();
    Start();
    Advance(3 * Day);
    tournament->UpdateContestants(Calculation::Offline);
    tournament->AddPlayerScore(BigValue(1.0), BigValue(0.0));
    EXPECT_EQ(engine::Random::Shared().NextUInt(), expected);
}

TEST_F(TournamentFixture, AHeadStartAboveTheAllowanceIsCutAtTheFirstUpdate) {
    Start();
    // One second in, the first run of 10 minutes is still going, so the drop from 8 to 3 comes
    // from the allowance alone.
    Advance(1.0);
    tournament->UpdateContestants(Calculation::Normal);
    EXPECT_EQ(Row(2).progression, BigValue(3.0)) << "player 0 + allowance 3";
    EXPECT_EQ(Row(3).progression, BigValue(3.0));
}

TEST_F(TournamentFixture, AnUpdateAtTheSameClockReadingChangesNothing) {
    // An allowance of 1000 keeps the cap out of play. With the usual 3, the opponents of an idle
    // player would be held at 3, and the comparisons would hold even if runs were counted twice.
    Tournaments().aiBehaviours[0].differenceToPlayer = {1000.0f, 1000.0f};
    Start();
    Advance(Day + 25 * Minute);
    tournament->UpdateContestants(Calculation::Offline);
    // A full copy, because the updates below work on the live record.
    const vyr::TournamentState before = tournament->State();
    tournament->UpdateContestants(Calculation::Normal);
    tournament->UpdateContestants(Calculation::Offline);
    for (int id : {2, 3}) {
        const vyr::TournamentContestant& was = before.contestants[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(Row(id).progression, was.progression) << id;
        EXPECT_EQ(Row(id).sessions.size(), was.sessions.size()) << id;
        EXPECT_EQ(Row(id).nextSessionStart, was.nextSessionStart) << id;
    }
}

// Back three days after the start: the first session, every day whose runs have all ended and the ended
// runs of the day under way count in one update, the same as updates every hour would have counted.
TEST_F(TournamentFixture, ThreeDaysAwayAreCaughtUpInOneUpdateAsHourlyUpdatesWould) {
    Tournaments().aiBehaviours[0].differenceToPlayer = {1000.0f, 1000.0f};
    // Progress and the number of runs now vary by chance, so both routes agree only if the
    // opponents draw the same numbers in the same order either way.
    Tournaments().aiBehaviours[0].progressionPerRun = {0.5f, 2.0f};
    Tournaments().aiBehaviours[0].sessions.perDayAmount = {1, 5};
    Start();
    // Taken before time moves, so that the second route begins with the same opponents and planned
    // runs as the first.
    const vyr::TournamentState start = tournament->State();
    std::vector<BigValue> stepwise;
    for (int hour = 1; hour <= 72; ++hour) {
        Advance(Hour);
        tournament->UpdateContestants(Calculation::Normal);
    }
    for (int id : {2, 3}) {
        stepwise.push_back(Row(id).progression);
    }
    const vyr::TournamentState afterHours = tournament->State();

    // Only the record goes back; the clock stays at 72 hours. The single Offline update therefore
    // has the whole span to cover.
    tournament->SetState(start);
    // SetState puts a copy in place, so the reference to the player's row has to be renewed before
    // an update uses it.
    tournament->State().UpdatePlayerReference();
    tournament->UpdateContestants(Calculation::Offline);
    for (int id : {2, 3}) {
        const vyr::TournamentContestant& opponent = Row(id);
        // stepwise holds only the opponents, so id 2 is at index 0 and id 3 at index 1.
        EXPECT_EQ(opponent.progression, stepwise[static_cast<std::size_t>(id - 2)]) << id;
        // The least possible total: a head start of 8, three opening runs and one run on each of
        // two full days, all at 0.5, make 10.5.
        EXPECT_GE(opponent.progression, BigValue(8.0 + 3 * 0.5 + 2 * 0.5))
            << "the first session and two days";
        const auto& was = afterHours.contestants[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(opponent.nextSessionStart, was.nextSessionStart) << id;
        // One day generated per day reached: the day under way began within the last day.
        const std::int64_t sinceDayStart = vyr::BaseGameController::CurrentTime().Ticks() -
                                           opponent.nextSessionStart.Ticks() + DateTime::TicksPerDay;
        // Days begin 10 minutes after the start and follow at 24 hours. At 72 hours the next one
        // is due at 72 h 10 min, so the current one began 23 h 50 min ago.
        EXPECT_GE(sinceDayStart, 0) << id;
        EXPECT_LT(sinceDayStart, DateTime::TicksPerDay) << id;
        for (const auto& run : opponent.sessions) {
            EXPECT_GT(run.EndTime().Ticks(), vyr::BaseGameController::CurrentTime().Ticks())
                << "only runs not yet ended stay";
        }
    }
}

TEST_F(TournamentFixture, AfterTheEndRunsCountOnlyUpToTheEnd) {
    Tournaments().aiBehaviours[0].differenceToPlayer = {1000.0f, 1000.0f};
    Tournaments().firstTournamentLength = vyr::TimeSpanSerializable(Day);
    Start();
    const vyr::TournamentState start = tournament->State();
    Advance(Day);
    // The clock now stands exactly on the end time, and that instant already counts as ended.
    ASSERT_EQ(tournament->CurrentTournamentState(), State::Ended);
    tournament->UpdateContestants(Calculation::Offline);
    const BigValue atEnd = Row(2).progression;
    // The same record is caught up again, now with the clock five days past the end. Those extra
    // days must add nothing to the total.
    tournament->SetState(start);
    tournament->State().UpdatePlayerReference();
    Advance(5 * Day);
    tournament->UpdateContestants(Calculation::Offline);
    EXPECT_EQ(Row(2).progression, atEnd);
    EXPECT_LE(Row(2).nextSessionStart.Ticks(), tournament->TimeEnd().Ticks() + DateTime::TicksPerDay)
        << "no day after the end is made";
}

// A tampered or default day start cannot run the catch-up from the year 1, and a player's score after the
// end is not counted.
TEST_F(TournamentFixture, ADefaultDayStartIsWalkedFromTheTournamentsStart) {
    Tournaments().aiBehaviours[0].differenceToPlayer = {1000.0f, 1000.0f};
    Start();
    vyr::TournamentState tampered = tournament->State();
    for (auto& row : tampered.contestants) {
        row.nextSessionStart = DateTime();
        // With the sessions gone the three opening runs are never counted, so the total below is 8
        // + 4 and not 8 + 3 + 4.
        row.sessions.clear();
    }
    tournament->SetState(tampered);
    tournament->State().UpdatePlayerReference();
    Advance(2 * Day);
    tournament->UpdateContestants(Calculation::Offline);
    for (int id : {2, 3}) {
        EXPECT_GE(Row(id).nextSessionStart.Ticks(), tournament->TimeStart().Ticks()) << id;
        EXPECT_LE(Row(id).nextSessionStart.Ticks(),
                  vyr::BaseGameController::CurrentTime().Ticks() + DateTime::TicksPerDay)
            << id;
        // Two days with two runs each at 1.0 add 4 to the head start of 8.
        EXPECT_EQ(Row(id).progression, BigValue(8.0 + 4.0)) << "two whole days of two runs";
    }
}

TEST_F(TournamentFixture, ThePlayersScoreMovesTheirRowUntilTheEnd) {
    // Without a head start the opponents stand at 0 until their first run ends after 10 minutes,
    // so one minute in, a progression of 2 is enough to lead.
    Tournaments().aiBehaviours[0].headStart = {0.0f, 0.0f};
    Start();
    Advance(Minute);
    tournament->AddPlayerScore(BigValue(2.0), BigValue(5.0));
    EXPECT_EQ(tournament->PlayerContestant()->progression, BigValue(2.0));
    EXPECT_EQ(tournament->PlayerContestant()->score, BigValue(5.0));
    EXPECT_EQ(tournament->PlayerRank(), 1);
    // False means a change is still waiting to be shown.
    EXPECT_FALSE(tournament->ShownRankChange()) << "from 3 to 1: the leaderboard has a change to show";
    ASSERT_NE(tournament->PlayerScore(), nullptr);
    EXPECT_EQ(tournament->PlayerScore()->progression, BigValue(2.0));
    // The clock is now a minute past the end of the week.
    Advance(7 * Day);
    tournament->AddPlayerScore(BigValue(9.0), BigValue(0.0));
    EXPECT_EQ(tournament->PlayerContestant()->progression, BigValue(2.0)) << "ignored after the end";
}

// The controller ranks by position in the sorted rows, the record counts only those strictly ahead; with
// the player listed first and a stable sort both agree on ties.
TEST_F(TournamentFixture, RanksOnTiesAndNames) {
    Start();
    struct Case {
        double player, second, third;
        int rank;
    };
    // In {5, 5, 7} one opponent is strictly ahead, which gives rank 2. Sorted, the rows are 7, the
    // player's 5, then the other 5, so the position is 2 as well. An unstable sort could put the
    // tied opponent before the player and break this.
    for (const Case c : {Case{4, 4, 4, 1}, Case{5, 5, 7, 2}, Case{0, 1, 2, 3}, Case{9, 1, 2, 1}}) {
        Rows(c.player, c.second, c.third);
        EXPECT_EQ(tournament->PlayerRank(), c.rank) << c.player << " " << c.second << " " << c.third;
        EXPECT_EQ(tournament->State().CalculatePlayerRank(), c.rank) << c.player;
    }
    std::string order;
    Rows(1, 3, 2);
    for (const auto& row : *tournament->latestScores) {
        order += std::to_string(row.id);
    }
    // The progressions 1, 3, 2 belong to ids 1, 2, 3, so from highest to lowest the ids read 2, 3,
    // 1.
    EXPECT_EQ(order, "231") << "highest progression first";
    EXPECT_EQ(tournament->GetContestantName(99), "PLAYER UNKNOWN");
    EXPECT_EQ(tournament->GetContestantName(2), "Contestant");
    // Having no rows at all gives a different answer from an id that is missing among existing
    // rows, as 99 was above.
    tournament->SetContestants({});
    EXPECT_EQ(tournament->GetContestantName(2), "NO CONTESTANTS");
}

TEST_F(TournamentFixture, LiveRowsAddThePlayersRunningWaveOnlyWithTheLiveBar) {
    Start();
    Rows(1, 3, 2);
    tournament->UpdateLatestScores(BigValue(5.0), BigValue(1.0));
    EXPECT_EQ(tournament->PlayerRank(), 3) << "the live bar is off";
    // The setting is read on each update, so switching it on here affects the next call without a
    // new start.
    settings.tournamentUI.liveUpdateTopBar = true;
    tournament->UpdateLatestScores(BigValue(5.0), BigValue(1.0));
    // Progression() adds the running 5 to the stored 1. The sum of 6 beats the opponents' 3 and 2,
    // yet the order still uses the stored value.
    EXPECT_EQ(tournament->PlayerScore()->Progression(), BigValue(6.0));
    EXPECT_EQ(tournament->PlayerRank(), 3) << "the added part never takes part in the order";
}

TEST_F(TournamentFixture, TheRewardIsPaidOnceInOneSaveAndTheNextTournamentStarts) {
    game->gameState->isStarted = true;
    // The checks at the end read the save game directly, so the game is marked as started and
    // given the tournament among the behaviours it saves.
    game->callSaveData = {engine::Ref<vyr::PersistedGameBehaviour<>>(tournament)};
    Start();
    Rows(9, 1, 2);
    ASSERT_EQ(tournament->PlayerRank(), 1);
    // A refused claim must leave no trace: no box is queued, and the later claim still pays in
    // full.
    EXPECT_FALSE(tournament->AcceptReward()) << "not before the end";
    EXPECT_EQ(player->LootboxQueueCount(), 0);
    Advance(7 * Day);
    ASSERT_EQ(tournament->CurrentTournamentState(), State::Ended);
    // Asking for the reward after the end also stores it in the record, which the next check
    // reads.
    ASSERT_NE(tournament->GetReward(), nullptr);
    EXPECT_EQ(tournament->State().reward->place, 1) << "kept in the record";
    EXPECT_TRUE(tournament->AcceptReward());
    EXPECT_FALSE(tournament->AcceptReward()) << "a second claim pays nothing";
    // First place earns two Beginner boxes, and the second claim added none.
    EXPECT_EQ(player->LootboxQueueCount(), 2);
    EXPECT_EQ(player->TournamentsPlayed(), 1);
    EXPECT_FALSE(tournament->Rewarded()) << "the next tournament's record";
    // The week ends on Saturday 8 June at 12:00, while the only configured span opens on Monday at
    // 9:00.
    EXPECT_EQ(tournament->CurrentTournamentState(), State::NotStarted) << "its window lies ahead";
    // All of it reached the save game at once.
    const auto saved = app.saveGame->GetObject<vyr::TournamentState>("tournaments");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->timeStart, tournament->TimeStart());
    EXPECT_EQ(saved->contestants.size(), 3u);
    // The boxes and the tournament count are in the player's record, the new tournament in its
    // own. If only one were saved, a restart could lose the reward or offer it again.
    const auto progress = app.saveGame->GetObject<vyr::PlayerController::PlayerState>("PlayerState");
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->eventsPlayed, 1u);
    ASSERT_TRUE(progress->lootboxes.has_value());
    EXPECT_EQ(progress->lootboxes->size(), 2u);
}

TEST_F(TournamentFixture, APlaceWithoutARewardStillCompletesTheTournament) {
    Start();
    // Two opponents are ahead, so the player ends third, and the settings reward only first place.
    Rows(0, 1, 2);
    Advance(7 * Day);
    EXPECT_EQ(tournament->GetReward(), nullptr);
    // False only says that nothing was paid. The call still counts the tournament as played and
    // moves on to the next.
    EXPECT_FALSE(tournament->AcceptReward());
    EXPECT_EQ(player->LootboxQueueCount(), 0);
    EXPECT_EQ(player->TournamentsPlayed(), 1);
    EXPECT_TRUE(tournament->CurrentTournament().has_value());
}

// A restart keeps the definition, the rows and the player's progress.
TEST_F(TournamentFixture, TheRecordSurvivesARestart) {
    // Set before Start, which takes the definition into the record.
    Tournaments().firstTournament.StageType(vyr::EventStageType::BossAutoSpawn_3_Tree);
    Start();
    Advance(Minute);
    tournament->AddPlayerScore(BigValue(4.0), BigValue(1.0));
    tournament->SetMilestoneUnlocked(0);
    tournament->SaveData();
    // A second controller on the same save game stands in for the restart, while the first stays
    // alive to compare with.
    auto& again = app.world.CreateGameObject("Tournament2").AddComponent<vyr::TournamentController>();
    again.Initialize(*game, *player);
    ASSERT_TRUE(again.CurrentTournament().has_value());
    EXPECT_EQ(again.CurrentTournament()->StageType(), vyr::EventStageType::BossAutoSpawn_3_Tree);
    ASSERT_NE(again.PlayerContestant(), nullptr);
    EXPECT_EQ(again.PlayerContestant()->progression, BigValue(4.0));
    EXPECT_EQ(again.Contestants().size(), 3u);
    EXPECT_EQ(again.Contestants()[1].sessions.size(), tournament->Contestants()[1].sessions.size());
    EXPECT_EQ(again.PlayerRank(), tournament->PlayerRank());
    EXPECT_EQ(again.PreviousPosition(), again.PlayerRank()) << "no rank change pending after a start";
    EXPECT_TRUE(again.ShownRankChange());
    // Milestone 0 was unlocked before saving, so the first locked one is 1.
    EXPECT_EQ(again.FirstLockedMilestoneIndex(), 1);
    EXPECT_EQ(again.CurrentTournamentState(), State::Active);
}

TEST_F(TournamentFixture, MilestoneCachesFollowUnlocksAndClaims) {
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 0);
    // The index finds the first unclaimed milestone, whether or not it is unlocked, so it starts
    // at 0.
    EXPECT_EQ(tournament->FirstClaimableMilestoneIndex(), 0);
    tournament->SetMilestoneUnlocked(0);
    tournament->SetMilestoneUnlocked(1);
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 2);
    // Claimed out of order on purpose: the first unclaimed one stays 0, and claiming 0 next makes
    // the index jump over 1 to 2.
    tournament->SetMilestoneClaimed(1);
    EXPECT_EQ(tournament->FirstClaimableMilestoneIndex(), 0) << "locked or not, 0 is not claimed";
    tournament->SetMilestoneClaimed(0);
    EXPECT_EQ(tournament->FirstClaimableMilestoneIndex(), 2);
    EXPECT_EQ(tournament->CalculateMilestonesClaimed(), 2);
    tournament->SetMilestoneUnlockShown(4);
    EXPECT_TRUE(tournament->Milestones().at(4).shownUnlockSequence);
    // Touching milestone 4 must not unlock it or those before it, so 2 is still the first locked
    // one.
    EXPECT_EQ(tournament->FirstLockedMilestoneIndex(), 2);
    vyrtest::LogCapture log;
    // The write goes to a temporary default instance and is lost, so a negative index cannot alter
    // the stored milestones.
    tournament->GetMilestoneState(-1).unlocked = true;
    EXPECT_FALSE(tournament->GetMilestoneState(-1).unlocked) << "made afresh each time";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Negative index -1, returning a default instance."));
    EXPECT_EQ(tournament->OfferState(), vyr::PackOfferAvailability::NotYet);
    tournament->SetOfferState(vyr::PackOfferAvailability::Available);
    EXPECT_EQ(tournament->OfferState(), vyr::PackOfferAvailability::Available);
}

TEST_F(TournamentFixture, WithoutASpanTheOldRecordStays) {
    Start();
    Advance(7 * Day);
    // With one tournament played, the next start needs a span from the settings instead of the
    // fixed first length, and that list is emptied below.
    player->CompleteTournament();
    Tournaments().tournaments.clear();
    vyrtest::LogCapture log;
    const DateTime start = tournament->TimeStart();
    tournament->StartNewTournament();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "There are no available tournament spans"));
    // A start that finds no span must leave the existing record alone, down to its start time.
    EXPECT_EQ(tournament->TimeStart(), start);
}

TEST_F(TournamentFixture, OperationsThatNeedContestantsWarnWithoutThem) {
    vyrtest::WarningCapture log;
    tournament->UpdateContestants(Calculation::Normal);
    EXPECT_TRUE(log.Contains("[Tournament] UpdateContestants called without contestants?"));
    // An open time window without contestants is put together by hand, because Start would
    // generate them.
    tournament->State().currentTournament.emplace();
    tournament->State().timeStart = vyr::BaseGameController::CurrentTime();
    tournament->State().timeEnd = tournament->State().timeStart.AddSecondsClamped(Day);
    Advance(1.0);
    tournament->GenerateLatestScores();
    EXPECT_TRUE(log.Contains("[Tournament] GenerateLatestScores called without Contestants"));
    // The call without rows leaves the scores unset rather than storing an empty list.
    EXPECT_FALSE(tournament->latestScores.has_value());
}

} // namespace
