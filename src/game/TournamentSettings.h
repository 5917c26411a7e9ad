#pragma once

#include "game/EventStageType.h"
#include "game/LootBoxType.h"
#include "game/SettingsAsset.h"
#include "lib/BigValue.h"
#include "lib/EnumNames.h"
#include "lib/MinMaxFloat.h"
#include "lib/MinMaxInt.h"
#include "lib/TimeSpanSerializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RandomGenerator;
}

namespace vyr {

class DateTime;
struct TournamentState;

enum class TournamentType : std::int32_t { None = 0, BossAutoSpawn = 1 };
// The reward of a wave milestone.
enum class TournamentRewardType : std::int32_t {
    None = 0,
    Gems = 1,
    Chest = 2,
    Ally = 3,
    MediumCurrency = 4
};

// The simulated tournaments (GameSettings::TournamentSettings): opponent profiles, texts, milestone
// waves and rewards, the weekly windows, the definitions and the end rewards.
struct TournamentSettings {
    static constexpr const char* RecordName = "TournamentSettings";

    enum class DayOfWeek : std::int32_t {
        Sunday = 0,
        Monday = 1,
        Tuesday = 2,
        Wednesday = 3,
        Thursday = 4,
        Friday = 5,
        Saturday = 6,
    };

    struct Tournament {
        static constexpr const char* RecordName = "Tournament";

        TournamentType type = TournamentType::BossAutoSpawn;
        std::int32_t stage = 1;
        BigValue aiScoreMultiplier = BigValue(1.0);

        EventStageType StageType() const { return static_cast<EventStageType>(stage); }
        void StageType(EventStageType value) { stage = static_cast<std::int32_t>(value); }

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("stage", stage);
            v("aiScoreMultiplier", aiScoreMultiplier);
        }
    };

    // An opponent profile; lengths in minutes.
    struct TournamentBehaviour {
        static constexpr const char* RecordName = "TournamentBehaviour";

        struct Sessions {
            static constexpr const char* RecordName = "Sessions";

            // Upper bound excluded: 1 to 4 runs a day by default.
            MinMaxInt perDayAmount = MinMaxInt(1, 5);
            MinMaxFloat runLength = MinMaxFloat(2.0f, 15.0f);
            MinMaxFloat firstSessionLength = MinMaxFloat(20.0f, 60.0f);
            MinMaxFloat firstRunLength = MinMaxFloat(0.5f, 3.0f);

            template <class V>
            void Visit(V& v) {
                v("perDayAmount", perDayAmount);
                v("runLength", runLength);
                v("firstSessionLength", firstSessionLength);
                v("firstRunLength", firstRunLength);
            }
        };

        std::string aiName;
        MinMaxFloat progressionPerRun;
        MinMaxFloat headStart;
        MinMaxFloat differenceToPlayer = MinMaxFloat(1.0f, 10.0f);
        Sessions sessions;

        template <class V>
        void Visit(V& v) {
            v("aiName", aiName);
            v("progressionPerRun", progressionPerRun);
            v("headStart", headStart);
            v("differenceToPlayer", differenceToPlayer);
            v("sessions", sessions);
        }
    };

    // Texts of a tournament type (localization terms).
    struct TournamentInfo {
        static constexpr const char* RecordName = "TournamentInfo";

        TournamentType type = TournamentType::BossAutoSpawn;
        std::string unit = "Unit";
        std::string objective = "Capture Units";
        std::string scoreFormat = "Units caputured: {0}";
        std::string progressText = "Unit Anger";
        BigValue progressionStep = BigValue(1.0);

        // The stored terms in the current language (the term itself without a translation).
        std::string Unit() const;
        std::string Objective() const;
        std::string ScoreFormat() const;
        std::string ProgressText() const;

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("unit", unit);
            v("objective", objective);
            v("scoreFormat", scoreFormat);
            v("progressText", progressText);
            v("progressionStep", progressionStep);
        }
    };

    // The reward of a wave milestone.
    struct WaveReward {
        static constexpr const char* RecordName = "WaveReward";

        TournamentRewardType type = TournamentRewardType::None;
        std::int32_t amount = 50;
        LootBoxType lootbox = LootBoxType::Boss_Defeated;

        bool ShowAmount() const {
            return type == TournamentRewardType::Gems || type == TournamentRewardType::MediumCurrency;
        }

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("amount", amount);
            v("lootbox", lootbox);
        }
    };

    // A weekly tournament window.
    struct TournamentSpan {
        static constexpr const char* RecordName = "TournamentSpan";

        struct StartTime {
            static constexpr const char* RecordName = "StartTime";

            DayOfWeek day = DayOfWeek::Sunday;
            std::int32_t hour = 0;
            std::int32_t minute = 0;

            template <class V>
            void Visit(V& v) {
                v("day", day);
                v("hour", hour);
                v("minute", minute);
            }
        };

        StartTime startTime;
        TimeSpanSerializable length;

        template <class V>
        void Visit(V& v) {
            v("startTime", startTime);
            v("length", length);
        }
    };

    // The end reward of a final place.
    struct TournamentRewardData {
        static constexpr const char* RecordName = "TournamentRewardData";

        struct LootboxDrop {
            static constexpr const char* RecordName = "LootboxDrop";

            LootBoxType lootbox = LootBoxType::Beginner;
            std::int32_t amount = 2;

            template <class V>
            void Visit(V& v) {
                v("lootbox", lootbox);
                v("amount", amount);
            }
        };

        std::int32_t place = 1;
        LootboxDrop lootbox;

        // "Place: {0}".
        std::string ToString() const { return "Place: " + std::to_string(place); }

        template <class V>
        void Visit(V& v) {
            v("place", place);
            v("lootbox", lootbox);
        }
    };

    // The name of the event stage of a type: its identity and the key of its saved record.
    struct EventStageInfo {
        static constexpr const char* RecordName = "EventStageInfo";

        EventStageType type = EventStageType::BossAutoSpawn_1_YingYang;
        std::string name;

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("name", name);
        }
    };

    std::vector<TournamentBehaviour> aiBehaviours;
    std::vector<TournamentInfo> tournamentInfo;
    std::int32_t maximumProgression = 9;
    // Wave steps between milestones; the last one repeats.
    std::vector<std::int32_t> rewardWaves;
    std::vector<WaveReward> waveRewards;
    std::vector<TournamentSpan> tournaments;
    // Rows of a tournament, the player included; a new table holds the player alone.
    std::int32_t participants = 1;
    // Used cyclically from the second tournament on.
    std::vector<Tournament> availableTournaments;
    Tournament firstTournament;
    TimeSpanSerializable firstTournamentLength;
    std::vector<TournamentRewardData> rewards;
    std::vector<EventStageInfo> eventNames;

    // A new record for the next tournament (definition, window), or none with a log line why.
    std::optional<TournamentState> CreateNewState(std::uint32_t tournamentsPlayed) const;
    std::optional<TournamentState> CreateNewState(std::uint32_t tournamentsPlayed, DateTime now) const;
    // The span with the smallest forward offset (the earlier on a tie); none without spans.
    const TournamentSpan* GetNextTournamentSpan(DateTime now) const;
    // The last span in the list whose window holds now (one starting later today counts); none else.
    const TournamentSpan* FindOverlappingTournament(DateTime now) const;
    // Seconds from now to the span's next weekly start (forward, 0 up to a week less a second), or to
    // its latest start on or before today's date (backward). Now's seconds are kept going forward.
    static std::int32_t CalculateTournamentOffset(DateTime now, const TournamentSpan& span, bool forward);
    // What a tournament needs of the table: "field '<prefix><field>': why" for one that breaks it; none
    // when it is sound.
    std::optional<std::string> Fault(const std::string& prefix = "") const;

    // firstTournament for 0 played, else entry (played mod count); none without entries.
    const Tournament* GetNextTournament(std::uint32_t played) const;
    // The first reward of that place, or none.
    const TournamentRewardData* GetReward(int position) const;
    // The wave at which milestone number rewardsGiven (from 0) unlocks.
    int GetNextRewardWave(int rewardsGiven) const;
    WaveReward GetNextReward(int rewardsGiven) const;
    const TournamentInfo* GetInfo(TournamentType type) const;
    const std::string* GetEventStageName(EventStageType type) const;
    // A uniform draw; none (after an error line) when the list is empty. The flag has no effect.
    const TournamentBehaviour* GetRandomBehaviour(bool isFirstTournament) const;
    const TournamentBehaviour* GetRandomBehaviour(bool isFirstTournament,
                                                  engine::RandomGenerator& random) const;
    // A draw from the head-start range of a behaviour drawn for it alone; 0 without behaviours.
    float GetRandomHeadstart(bool isFirstTournament) const;
    float GetRandomHeadstart(bool isFirstTournament, engine::RandomGenerator& random) const;

    template <class V>
    void Visit(V& v) {
        v("aiBehaviours", aiBehaviours);
        v("tournamentInfo", tournamentInfo);
        v("maximumProgression", maximumProgression);
        v("rewardWaves", rewardWaves);
        v("waveRewards", waveRewards);
        v("tournaments", tournaments);
        v("participants", participants);
        v("availableTournaments", availableTournaments);
        v("firstTournament", firstTournament);
        v("firstTournamentLength", firstTournamentLength);
        v("rewards", rewards);
        v("eventNames", eventNames);
    }
};

using TournamentSettingsObject = SettingsAsset<TournamentSettings>;

template <>
struct EnumNames<TournamentType> {
    static constexpr const char* TypeName = "TournamentType";
    static constexpr EnumName<TournamentType> Names[] = {{TournamentType::None, "None"},
                                                         {TournamentType::BossAutoSpawn, "BossAutoSpawn"}};
};

template <>
struct EnumNames<TournamentRewardType> {
    static constexpr const char* TypeName = "TournamentRewardType";
    static constexpr EnumName<TournamentRewardType> Names[] = {
        {TournamentRewardType::None, "None"},
        {TournamentRewardType::Gems, "Gems"},
        {TournamentRewardType::Chest, "Chest"},
        {TournamentRewardType::Ally, "Ally"},
        {TournamentRewardType::MediumCurrency, "MediumCurrency"},
    };
};

template <>
struct EnumNames<TournamentSettings::DayOfWeek> {
    using Day = TournamentSettings::DayOfWeek;
    static constexpr const char* TypeName = "DayOfWeek";
    static constexpr EnumName<Day> Names[] = {
        {Day::Sunday, "Sunday"},       {Day::Monday, "Monday"},     {Day::Tuesday, "Tuesday"},
        {Day::Wednesday, "Wednesday"}, {Day::Thursday, "Thursday"}, {Day::Friday, "Friday"},
        {Day::Saturday, "Saturday"},
    };
};

} // namespace vyr
