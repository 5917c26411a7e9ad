/*
 * Pins down how the tournament tables turn a count, a place or a clock time into a wave, reward,
 * opponent profile or tournament window, and how a running tournament is stored. Settings are
 * built in memory, and lookups are often compared by address, which shows the entry picked. The
 * schedule builds up in steps: weekly spans become offsets in seconds, offsets decide which span
 * overlaps or comes next, and CreateNewState joins that with the tournament list into a record.
 * The record is then written as XML, read back and ranked, with the player's row looked up again
 * after loading.
 */
#include "game/AchievementSettings.h"
#include "game/TournamentSettings.h"
#include "lib/XmlUtility.h"
#include "meta/TournamentState.h"
#include "support/LogCapture.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::TournamentSettings;

// Steps add up to waves, and past the end of the list the last step goes on: 3, 2, 4 gives 3, 3 +
// 2 = 5, 5 + 4 = 9, then 9 + 4 = 13 and 13 + 4 = 17. An empty list gives 0 for milestone 0 and 5
// more for each one after it.
TEST(TournamentSettingsTest, MilestoneWavesRepeatTheLastStep) {
    TournamentSettings settings;
    struct Case {
        std::vector<int> steps;
        std::vector<int> waves;
    };
    const Case cases[] = {
        {{3, 2, 4}, {3, 5, 9, 13, 17}},
        {{}, {0, 5, 10, 15, 20}},
        {{3}, {3, 6, 9, 12, 15}},
    };
    for (const Case& c : cases) {
        settings.rewardWaves = c.steps;
        for (int milestone = 0; milestone < static_cast<int>(c.waves.size()); ++milestone) {
            EXPECT_EQ(settings.GetNextRewardWave(milestone), c.waves[static_cast<std::size_t>(milestone)])
                << c.steps.size() << " steps, milestone " << milestone;
        }
    }
}

// The milestone number wraps over the reward list: 4 with three entries lands on index 4 % 3 = 1,
// amount 20. With no entries there is nothing to divide by, so a default reward comes back
// instead.
TEST(TournamentSettingsTest, MilestoneRewardsCycleAndDefaultWhenEmpty) {
    TournamentSettings settings;
    const TournamentSettings::WaveReward empty = settings.GetNextReward(4);
    EXPECT_EQ(empty.type, vyr::TournamentRewardType::None);
    EXPECT_EQ(empty.amount, 50);
    EXPECT_EQ(empty.lootbox, vyr::LootBoxType::Boss_Defeated);
    // The new entries are all defaults, so only the amounts 10, 20 and 30 tell them apart.
    settings.waveRewards.resize(3);
    for (int i = 0; i < 3; ++i) {
        settings.waveRewards[static_cast<std::size_t>(i)].amount = 10 * (i + 1);
    }
    EXPECT_EQ(settings.GetNextReward(4).amount, 20);
    EXPECT_EQ(settings.GetNextReward(0).amount, 10);
    // Both rewards have the amount 1, so it is the type alone that decides whether the number is
    // shown.
    EXPECT_TRUE((TournamentSettings::WaveReward{vyr::TournamentRewardType::Gems, 1, {}}.ShowAmount()));
    EXPECT_FALSE((TournamentSettings::WaveReward{vyr::TournamentRewardType::Chest, 1, {}}.ShowAmount()));
}

// Count 0 gives firstTournament whatever the list holds. Later counts index the list by remainder,
// not by count minus one: with three entries, count 1 gives index 1 and count 3 gives index 0;
// with one entry, count 1 gives index 0. An empty list gives null, which callers have to handle.
TEST(TournamentSettingsTest, TheFirstTournamentThenTheListCyclically) {
    TournamentSettings settings;
    settings.firstTournament.stage = 9;
    EXPECT_EQ(settings.GetNextTournament(0), &settings.firstTournament);
    EXPECT_EQ(settings.GetNextTournament(1), nullptr);
    settings.availableTournaments.resize(3);
    EXPECT_EQ(settings.GetNextTournament(1), &settings.availableTournaments[1]);
    EXPECT_EQ(settings.GetNextTournament(3), &settings.availableTournaments[0]);
    settings.availableTournaments.resize(1);
    EXPECT_EQ(settings.GetNextTournament(1), &settings.availableTournaments[0]);
}

TEST(TournamentSettingsTest, LookupsByPlaceTypeAndStage) {
    TournamentSettings settings;
    // Place 1 is listed twice and after place 2. The lookup needs no sorted list and takes the
    // first match, the one with amount 3.
    settings.rewards = {{2, {}}, {1, {vyr::LootBoxType::Master, 3}}, {1, {}}};
    ASSERT_NE(settings.GetReward(1), nullptr);
    EXPECT_EQ(settings.GetReward(1)->lootbox.amount, 3);
    EXPECT_EQ(settings.GetReward(1)->ToString(), "Place: 1");
    EXPECT_EQ(settings.GetReward(7), nullptr);
    settings.eventNames = {{vyr::EventStageType::BossAutoSpawn_2_Chicken, "EventB"}};
    // A miss is a null pointer, so the test has to stop here before the next line dereferences the
    // result.
    ASSERT_NE(settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_2_Chicken), nullptr);
    EXPECT_EQ(*settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_2_Chicken), "EventB");
    EXPECT_EQ(settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_4_Skull), nullptr);
    EXPECT_EQ(settings.GetInfo(vyr::TournamentType::BossAutoSpawn), nullptr);
    // A default info entry already has the type BossAutoSpawn, so adding one is enough for the
    // lookup to find it.
    settings.tournamentInfo.resize(1);
    EXPECT_EQ(settings.GetInfo(vyr::TournamentType::BossAutoSpawn)->scoreFormat, "Units caputured: {0}");
}

TEST(TournamentSettingsTest, RandomBehaviourNeedsAProfile) {
    TournamentSettings settings;
    // Stands before the calls because their error message is what it has to catch.
    vyrtest::LogCapture log;
    EXPECT_EQ(settings.GetRandomBehaviour(true), nullptr);
    EXPECT_EQ(settings.GetRandomHeadstart(false), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the behaviour list is empty, this should not happen."));
    settings.aiBehaviours.resize(1);
    // Equal bounds take the chance out of the draw, and a single profile leaves the random choice
    // one candidate, so both results can be compared exactly.
    settings.aiBehaviours[0].headStart = {2.0f, 2.0f};
    EXPECT_EQ(settings.GetRandomBehaviour(false), &settings.aiBehaviours[0]);
    EXPECT_EQ(settings.GetRandomHeadstart(true), 2.0f);
}

// From the first listed count on, the match is exact: 3 lies between 2 and 5 and gives nothing,
// and so does 10, past the 9. Counts below the first one, here 0 and 1, still give an entry, only
// without a box, so a caller must tell "no entry" from "entry without box". Of the two entries for
// 5 the first wins, and an empty table gives nothing.
TEST(AchievementSettingsTest, BossRewardByCount) {
    vyr::AchievementSettings settings;
    settings.bossRewards = {{{"A"}, 2}, {{"B"}, 5}, {{"C"}, 5}, {{"D"}, 9}};
    struct Case {
        int bosses;
        const char* box; // null: none; "": an entry without box
    };
    for (const Case c : {Case{0, ""}, Case{1, ""}, Case{2, "A"}, Case{3, nullptr}, Case{5, "B"}, Case{9, "D"},
                         Case{10, nullptr}}) {
        const auto reward = settings.GetBossReward(c.bosses);
        if (c.box == nullptr) {
            EXPECT_FALSE(reward.has_value()) << c.bosses;
        } else {
            ASSERT_TRUE(reward.has_value()) << c.bosses;
            EXPECT_EQ(reward->rewardBox, c.box) << c.bosses;
        }
    }
    settings.bossRewards.clear();
    EXPECT_FALSE(settings.GetBossReward(4).has_value());
}

} // namespace

namespace {

// A running tournament keeps copies of its definition and of every opponent's profile in the save.
TEST(TournamentSettingsTest, DefinitionsAndProfilesSurviveTheSavedForm) {
    TournamentSettings::Tournament tournament;
    // The setter also fills in the plain stage number, here 3, which is checked separately after
    // reading.
    tournament.StageType(vyr::EventStageType::BossAutoSpawn_3_Tree);
    tournament.aiScoreMultiplier = vyr::BigValue(2.5);
    TournamentSettings::TournamentBehaviour behaviour;
    behaviour.aiName = "Keen";
    behaviour.headStart = {2.0f, 8.0f};
    behaviour.sessions.perDayAmount = {2, 6};

    // Both records go into one buffer, one behind the other, so they have to be read in the order
    // they were written, the second read going on where the first stopped.
    vyr::Bytes bytes;
    vyr::XmlUtility::ObjectToXMLStream(tournament, bytes);
    vyr::XmlUtility::ObjectToXMLStream(behaviour, bytes);
    TournamentSettings::Tournament readTournament;
    TournamentSettings::TournamentBehaviour readBehaviour;
    vyr::XmlUtility::DeserializeXML(readTournament, bytes);
    vyr::XmlUtility::DeserializeXML(readBehaviour, bytes);
    EXPECT_EQ(readTournament.StageType(), vyr::EventStageType::BossAutoSpawn_3_Tree);
    EXPECT_EQ(readTournament.stage, 3);
    EXPECT_EQ(readTournament.aiScoreMultiplier.ToDouble(), 2.5);
    EXPECT_EQ(readBehaviour.aiName, "Keen");
    EXPECT_EQ(readBehaviour.headStart.max, 8.0f);
    EXPECT_EQ(readBehaviour.sessions.perDayAmount.max, 6);
    // Not set above, so this shows that a default value comes through the saved form as well.
    EXPECT_EQ(readBehaviour.differenceToPlayer.min, 1.0f);
}

// ---- the schedule ----

using Span = TournamentSettings::TournamentSpan;
using Day = TournamentSettings::DayOfWeek;

// 2024-06-03 was a Monday.
vyr::DateTime At(int day, int hour, int minute, int second = 0) {
    // Only the day of the month varies: 2 is a Sunday, 3 a Monday, 5 a Wednesday and 8 a Saturday.
    // UTC keeps daylight saving changes out of the sums.
    return vyr::DateTime::FromParts(2024, 6, day, hour, minute, second, vyr::DateTimeKind::Utc);
}

Span SpanAt(Day day, int hour, int minute, double lengthSeconds) {
    // The length is independent of the weekday, so a span may run over midnight into later days: 3
    // * 86400 from Tuesday 12:00 ends on Friday 12:00.
    return {{day, hour, minute}, vyr::TimeSpanSerializable(lengthSeconds)};
}

// Forward offsets count whole minutes: Monday 10:15:42 to Tuesday 9:00 is 22 h 45 min = 81900,
// without the 42 seconds. A start in the current minute gives 0, and one minute late means a week
// less a minute, 604800 - 60 = 604740. Backward offsets do include the seconds: from Wednesday
// 12:00:30 to Monday 9:00 it is two days, three hours and 30 seconds, which lands exactly on
// 9:00:00.
TEST(TournamentScheduleTest, WeeklyOffsetsForwardAndBack) {
    struct Case {
        vyr::DateTime now;
        Span span;
        bool forward;
        std::int32_t offset;
    };
    const Case cases[] = {
        {At(3, 10, 15, 42), SpanAt(Day::Tuesday, 9, 0, 3600), true, 81900},
        {At(3, 9, 0, 0), SpanAt(Day::Monday, 9, 0, 3600), true, 0},
        {At(3, 9, 1, 0), SpanAt(Day::Monday, 9, 0, 3600), true, 604740},
        {At(8, 23, 30, 0), SpanAt(Day::Sunday, 0, 15, 3600), true, 2700},
        // Back: the latest start on or before today's date, in the future when it starts later today.
        {At(5, 12, 0, 30), SpanAt(Day::Monday, 9, 0, 3600), false, -(2 * 86400 + 3 * 3600 + 30)},
        {At(3, 8, 0, 0), SpanAt(Day::Monday, 9, 0, 3600), false, 3600},
        {At(2, 8, 0, 0), SpanAt(Day::Saturday, 9, 0, 3600), false, -(86400 - 3600)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentSettings::CalculateTournamentOffset(c.now, c.span, c.forward), c.offset)
            << c.now.ToIsoText() << " forward " << c.forward;
    }
    // Because the forward offset leaves the seconds out, adding it to a time at 42 seconds gives a
    // start at 42 seconds past the minute. Code that compares starts must expect this.
    const vyr::DateTime now = At(3, 10, 15, 42);
    const vyr::DateTime start =
        now.AddSecondsClamped(TournamentSettings::CalculateTournamentOffset(now, cases[0].span, true));
    EXPECT_EQ(start, At(4, 9, 0, 42)) << "now's seconds are kept";
}

// The overlap search works with backward offsets, so a start later today already counts. The
// search for the next span works with forward offsets and takes the smallest. Both return pointers
// into the settings' own list, valid only until that list changes.
TEST(TournamentScheduleTest, OverlappingSpansAndTheNextOne) {
    TournamentSettings settings;
    const vyr::DateTime now = At(5, 14, 0); // Wednesday
    EXPECT_EQ(settings.FindOverlappingTournament(now), nullptr);
    EXPECT_EQ(settings.GetNextTournamentSpan(now), nullptr);
    settings.tournaments = {SpanAt(Day::Monday, 9, 0, 2 * 86400.0),   // over Wednesday 9:00
                            SpanAt(Day::Wednesday, 18, 0, 3600.0),    // later today: counts
                            SpanAt(Day::Tuesday, 12, 0, 3 * 86400.0), // running
                            SpanAt(Day::Thursday, 8, 0, 3600.0)};
    // Entries 1 and 2 both qualify, and "later" means later in the list, not in time, as Tuesday's
    // span starts before Wednesday's. Monday's ended today at 9:00, and Thursday's latest start
    // was last week, so it ended more than six days ago.
    EXPECT_EQ(settings.FindOverlappingTournament(now), &settings.tournaments[2]) << "the later of two wins";
    // Thursday's and Tuesday's spans go, which leaves Monday's, now over, and Wednesday's.
    settings.tournaments.pop_back();
    settings.tournaments.pop_back();
    EXPECT_EQ(settings.FindOverlappingTournament(now), &settings.tournaments[1]);
    EXPECT_EQ(settings.GetNextTournamentSpan(now), &settings.tournaments[1]) << "four hours ahead";
    // The same start with another length. Only starts are compared, and here the first entry wins
    // a tie, while the overlap search prefers the last one.
    settings.tournaments.push_back(SpanAt(Day::Wednesday, 18, 0, 60.0));
    EXPECT_EQ(settings.GetNextTournamentSpan(now), &settings.tournaments[1]) << "the earlier on a tie";
}

// The number of tournaments played selects both the definition and the way the window is found: 0
// starts at once and lasts firstTournamentLength, 1 waits for the next span ahead, and later
// counts join an overlapping span.
TEST(TournamentScheduleTest, NewStatesForTheFirstSecondAndLaterTournaments) {
    TournamentSettings settings;
    settings.firstTournamentLength = vyr::TimeSpanSerializable(5 * 86400.0);
    settings.availableTournaments.resize(3);
    // The other entries and firstTournament keep the default stage 1, so the stage shows which one
    // was taken: count 1 gives index 1 and stage 2, count 2 gives index 2 and stage 1.
    settings.availableTournaments[1].stage = 2;
    settings.tournaments = {SpanAt(Day::Monday, 9, 0, 3 * 86400.0), SpanAt(Day::Wednesday, 18, 0, 3600.0)};
    const vyr::DateTime now = At(5, 14, 0, 10); // Wednesday, inside Monday's span
    struct Case {
        std::uint32_t played;
        vyr::DateTime start;
        vyr::DateTime end;
        int stage;
    };
    // The ten seconds in now reveal the offset used: the forward one keeps them and starts at
    // 18:00:10, the backward one removes them and starts at 18:00:00.
    const Case cases[] = {
        {0, now, now.AddSecondsClamped(5 * 86400.0), 1},
        // The second never joins a running window: the nearest start ahead.
        {1, At(5, 18, 0, 10), At(5, 19, 0, 10), 2},
        // Later ones join the last window holding now (later today counts).
        {2, At(5, 18, 0, 0), At(5, 19, 0, 0), 1},
    };
    for (const Case& c : cases) {
        const auto state = settings.CreateNewState(c.played, now);
        ASSERT_TRUE(state.has_value()) << c.played;
        EXPECT_EQ(state->timeStart, c.start) << c.played;
        EXPECT_EQ(state->timeEnd, c.end) << c.played;
        ASSERT_TRUE(state->currentTournament.has_value());
        EXPECT_EQ(state->currentTournament->stage, c.stage) << c.played;
        EXPECT_FALSE(state->shownTournamentStart);
        EXPECT_TRUE(state->contestants.empty());
        EXPECT_FALSE(state->reward.has_value());
        EXPECT_EQ(state->offerState, vyr::PackOfferAvailability::NotYet);
    }
    // Monday's span is left alone. It holds now, as it runs three days from Monday 9:00 to
    // Thursday 9:00, so a tournament joined here has less than its full length left.
    settings.tournaments.pop_back();
    const auto running = settings.CreateNewState(4, now);
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->timeStart, At(3, 9, 0, 0)) << "the running span's latest start, in the past";
    EXPECT_EQ(running->timeEnd, At(6, 9, 0, 0));

    // Missing spans are reported as an error and missing definitions as a warning, so each needs
    // its own capture. Either way the result is empty and the caller has to do without a
    // tournament.
    vyrtest::LogCapture log;
    vyrtest::WarningCapture warnings;
    settings.tournaments.clear();
    EXPECT_FALSE(settings.CreateNewState(1, now).has_value());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "There are no available tournament spans"));
    settings.availableTournaments.clear();
    EXPECT_FALSE(settings.CreateNewState(2, now).has_value());
    EXPECT_TRUE(warnings.Contains("There are no available tournaments"));
    EXPECT_TRUE(settings.CreateNewState(0, now).has_value()) << "the first needs no list and no span";
}

// Fault gives a text that begins with the field at fault, or nothing when the table can be used.
// The prefix passed in goes before the field's path. Participants include the player, so 1 needs
// no opponent profile, while 3 needs at least one.
TEST(TournamentScheduleTest, TheTableAGameCanRunATournamentWith) {
    // Builds a new table for each case, so a reported field can only come from the one change the
    // case makes.
    const auto sound = [] {
        TournamentSettings settings;
        settings.participants = 3;
        settings.aiBehaviours.resize(1);
        return settings;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*breakIt)(TournamentSettings&);
        const char* field; // null: sound
    };
    const Case cases[] = {
        {"sound", [](TournamentSettings&) {}, nullptr},
        {"the player alone", [](TournamentSettings& s) { s.participants = 1, s.aiBehaviours.clear(); },
         nullptr},
        {"no rows", [](TournamentSettings& s) { s.participants = 0; }, "field 'p.participants'"},
        {"opponents without profiles", [](TournamentSettings& s) { s.aiBehaviours.clear(); },
         "field 'p.aiBehaviours'"},
        {"an empty first session",
         [](TournamentSettings& s) {
             s.aiBehaviours[0].sessions.firstSessionLength = {0.0f, 10.0f};
         },
         "field 'p.aiBehaviours[0].sessions.firstSessionLength.min'"},
        {"runs of no length",
         [](TournamentSettings& s) {
             s.aiBehaviours[0].sessions.firstRunLength = {-1.0f, 2.0f};
         },
         "field 'p.aiBehaviours[0].sessions.firstRunLength.min'"},
    };
    for (const Case& c : cases) {
        TournamentSettings settings = sound();
        c.breakIt(settings);
        const auto fault = settings.Fault("p.");
        if (c.field == nullptr) {
            EXPECT_FALSE(fault.has_value()) << c.what << ": " << fault.value_or("");
        } else {
            ASSERT_TRUE(fault.has_value()) << c.what;
            // A search from the back limited to position 0 can match only at the start, so the
            // wording after the field name is left open.
            EXPECT_EQ(fault->rfind(c.field, 0), 0u) << *fault;
        }
    }
    EXPECT_FALSE(TournamentSettings{}.Fault().has_value()) << "a new table holds the player alone";
}

// ---- the record ----

TEST(TournamentStateTest, TheRecordRoundTripsAndFindsThePlayerAgain) {
    vyr::TournamentState state;
    state.rewarded = true;
    state.currentTournament.emplace();
    state.currentTournament->StageType(vyr::EventStageType::BossAutoSpawn_4_Skull);
    state.timeStart = At(3, 9, 0);
    state.timeEnd = At(5, 9, 0);
    vyr::TournamentContestant opponent;
    opponent.id = 2;
    opponent.name = "Rex";
    opponent.behaviour.emplace();
    opponent.behaviour->sessions.runLength = {3.0f, 4.0f};
    opponent.progression = vyr::BigValue(7.5);
    opponent.maxDifference = vyr::BigValue(3.0);
    opponent.nextSessionStart = At(4, 9, 10);
    // Lengths are in minutes: 12.5 from 9:00 ends at 9:12:30, which is checked after reading.
    opponent.sessions = {{At(3, 9, 0), 12.5f}, {At(3, 10, 0), 2.0f}};
    opponent.lastCheck = At(3, 11, 0);
    vyr::TournamentContestant player;
    player.isPlayer = true;
    player.id = 1;
    player.progression = vyr::BigValue(7.5);
    // The opponent comes first, so the player is not at index 0 and has to be found by isPlayer,
    // not by position.
    state.contestants = {opponent, player};
    state.reward = TournamentSettings::TournamentRewardData{3, {vyr::LootBoxType::Master, 1}};
    state.runsPlayed = 4;
    state.milestones.resize(2);
    state.milestones[1].claimed = true;
    state.previousPosition = 2;
    state.offerState = vyr::PackOfferAvailability::Purchased;

    vyr::Bytes bytes;
    vyr::XmlUtility::ObjectToXMLStream(state, bytes);
    vyr::TournamentState read;
    vyr::XmlUtility::DeserializeXML(read, bytes);
    // The reference to the player's row is not part of the saved form. OnStateLoaded has to run
    // after a load before Player or the rank can be used.
    EXPECT_EQ(read.Player(), nullptr) << "found only when asked";
    read.OnStateLoaded();
    ASSERT_NE(read.Player(), nullptr);
    EXPECT_EQ(read.Player()->id, 1);
    EXPECT_TRUE(read.rewarded);
    ASSERT_TRUE(read.currentTournament.has_value());
    EXPECT_EQ(read.currentTournament->StageType(), vyr::EventStageType::BossAutoSpawn_4_Skull);
    EXPECT_EQ(read.timeEnd, state.timeEnd);
    ASSERT_EQ(read.contestants.size(), 2u);
    const vyr::TournamentContestant& back = read.contestants[0];
    EXPECT_EQ(back.name, "Rex");
    ASSERT_TRUE(back.behaviour.has_value());
    EXPECT_EQ(back.behaviour->sessions.runLength.max, 4.0f);
    // The player's missing behaviour must stay missing and not come back as a default profile.
    EXPECT_FALSE(read.contestants[1].behaviour.has_value());
    EXPECT_EQ(back.progression, vyr::BigValue(7.5));
    EXPECT_EQ(back.nextSessionStart, opponent.nextSessionStart);
    ASSERT_EQ(back.sessions.size(), 2u);
    EXPECT_EQ(back.sessions[0].length, 12.5f);
    EXPECT_EQ(back.sessions[0].EndTime(), At(3, 9, 12, 30));
    EXPECT_EQ(back.lastCheck, opponent.lastCheck);
    ASSERT_TRUE(read.reward.has_value());
    EXPECT_EQ(read.reward->place, 3);
    EXPECT_EQ(read.runsPlayed, 4);
    ASSERT_EQ(read.milestones.size(), 2u);
    EXPECT_TRUE(read.milestones[1].claimed);
    EXPECT_EQ(read.offerState, vyr::PackOfferAvailability::Purchased);

    EXPECT_EQ(read.CalculatePlayerRank(), 1) << "level with the opponent";
    EXPECT_EQ(read.GetContestant(2)->name, "Rex");
    EXPECT_EQ(read.GetContestant(9), nullptr);
    EXPECT_EQ(read.TimeLeft(At(5, 8, 0)), std::chrono::hours(1));
    EXPECT_LT(read.TimeLeft(At(5, 10, 0)).count(), 0) << "negative after the end";
}

// The rank is one plus the number of rows with more progress: among 5, 5, 7, 5 only the 7 is ahead
// of the player's 5, so the rank is 2 although three rows are level. 0 means there is no rank,
// either because there are no contestants or because the player has not been looked up.
TEST(TournamentStateTest, TheRecordsRankCountsOnlyThoseStrictlyAhead) {
    vyr::TournamentState state;
    EXPECT_EQ(state.CalculatePlayerRank(), 0) << "no contestants";
    EXPECT_FALSE(state.HasContestants());
    for (const double value : {5.0, 5.0, 7.0, 5.0}) {
        vyr::TournamentContestant row;
        // The list is empty only on the first pass, so the first row becomes the player.
        row.isPlayer = state.contestants.empty();
        row.progression = vyr::BigValue(value);
        state.contestants.push_back(row);
    }
    EXPECT_EQ(state.CalculatePlayerRank(), 0) << "the player not found yet";
    // Runs once the rows are complete, since a growing vector can move its elements.
    state.UpdatePlayerReference();
    EXPECT_EQ(state.CalculatePlayerRank(), 2);
    // Each progress is a single digit, so the joined text shows the order. It cannot show how
    // level rows are arranged among themselves.
    std::string order;
    for (const vyr::TournamentContestant* row : state.GetSortedContestants()) {
        order += std::to_string(static_cast<int>(row->progression.ToDouble()));
    }
    EXPECT_EQ(order, "5557") << "ascending";
    const vyr::TournamentState copy = state;
    ASSERT_NE(copy.Player(), nullptr);
    // A row pointer copied as it is would still lead into the original and dangle once that is
    // gone.
    EXPECT_EQ(copy.Player(), &copy.contestants[0]) << "a copy points at its own row";
}

} // namespace
