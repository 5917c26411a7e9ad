#include "lib/XmlUtility.h"
#include "meta/AchievementSettings.h"
#include "meta/TournamentSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::TournamentSettings;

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

TEST(TournamentSettingsTest, MilestoneRewardsCycleAndDefaultWhenEmpty) {
    TournamentSettings settings;
    const TournamentSettings::WaveReward empty = settings.GetNextReward(4);
    EXPECT_EQ(empty.type, vyr::TournamentRewardType::None);
    EXPECT_EQ(empty.amount, 50);
    EXPECT_EQ(empty.lootbox, vyr::LootBoxType::Boss_Defeated);
    settings.waveRewards.resize(3);
    for (int i = 0; i < 3; ++i) {
        settings.waveRewards[static_cast<std::size_t>(i)].amount = 10 * (i + 1);
    }
    EXPECT_EQ(settings.GetNextReward(4).amount, 20);
    EXPECT_EQ(settings.GetNextReward(0).amount, 10);
    EXPECT_TRUE((TournamentSettings::WaveReward{vyr::TournamentRewardType::Gems, 1, {}}.ShowAmount()));
    EXPECT_FALSE((TournamentSettings::WaveReward{vyr::TournamentRewardType::Chest, 1, {}}.ShowAmount()));
}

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
    settings.rewards = {{2, {}}, {1, {vyr::LootBoxType::Master, 3}}, {1, {}}};
    ASSERT_NE(settings.GetReward(1), nullptr);
    EXPECT_EQ(settings.GetReward(1)->lootbox.amount, 3);
    EXPECT_EQ(settings.GetReward(1)->ToString(), "Place: 1");
    EXPECT_EQ(settings.GetReward(7), nullptr);
    settings.eventNames = {{vyr::EventStageType::BossAutoSpawn_2_Chicken, "EventB"}};
    ASSERT_NE(settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_2_Chicken), nullptr);
    EXPECT_EQ(*settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_2_Chicken), "EventB");
    EXPECT_EQ(settings.GetEventStageName(vyr::EventStageType::BossAutoSpawn_4_Skull), nullptr);
    EXPECT_EQ(settings.GetInfo(vyr::TournamentType::BossAutoSpawn), nullptr);
    settings.tournamentInfo.resize(1);
    EXPECT_EQ(settings.GetInfo(vyr::TournamentType::BossAutoSpawn)->scoreFormat, "Units caputured: {0}");
}

TEST(TournamentSettingsTest, RandomBehaviourNeedsAProfile) {
    TournamentSettings settings;
    vyrtest::LogCapture log;
    EXPECT_EQ(settings.GetRandomBehaviour(true), nullptr);
    EXPECT_EQ(settings.GetRandomHeadstart(false), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the behaviour list is empty, this should not happen."));
    settings.aiBehaviours.resize(1);
    settings.aiBehaviours[0].headStart = {2.0f, 2.0f};
    EXPECT_EQ(settings.GetRandomBehaviour(false), &settings.aiBehaviours[0]);
    EXPECT_EQ(settings.GetRandomHeadstart(true), 2.0f);
}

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
    tournament.StageType(vyr::EventStageType::BossAutoSpawn_3_Tree);
    tournament.aiScoreMultiplier = vyr::BigValue(2.5);
    TournamentSettings::TournamentBehaviour behaviour;
    behaviour.aiName = "Keen";
    behaviour.headStart = {2.0f, 8.0f};
    behaviour.sessions.perDayAmount = {2, 6};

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
    EXPECT_EQ(readBehaviour.differenceToPlayer.min, 1.0f);
}

} // namespace
