/*
 * Answers questions about the tournament tables: which weekly window is open or next, and which
 * tournament, opponent, milestone wave and reward apply. The window methods break the given time
 * down to weekday, hour and minute and compare that with each span. The methods are const and keep
 * no state of their own; random draws use the generator passed in or the shared one. Lookups hand
 * out pointers into the record's own tables, so a pointer must not outlive a change to them, and
 * callers must expect null when nothing fits.
 */
#include "game/TournamentSettings.h"

#include "lib/DateTime.h"
#include "lib/DevLog.h"
#include "lib/FindFirst.h"
#include "lib/RandomExtensions.h"
#include "platform/Localization.h"

#include <algorithm>
#include <limits>

namespace vyr {

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
constexpr std::int64_t SecondsPerWeek = 7 * SecondsPerDay;

// Now's weekday (Sunday 0), hour and minute, from its UTC ticks: 0001-01-01 was a Monday.
struct WeekTime {
    std::int64_t day;
    std::int64_t hour;
    std::int64_t minute;
};

WeekTime WeekTimeOf(DateTime now) {
    // Whole days since 0001-01-01. Day 0 gives (0 + 1) % 7 = 1, Monday in the Sunday-based count.
    // Seconds are dropped, so the results move in whole minutes.
    const std::int64_t days = now.Ticks() / DateTime::TicksPerDay;
    const std::int64_t secondsOfDay = (now.Ticks() % DateTime::TicksPerDay) / DateTime::TicksPerSecond;
    return {(days + 1) % 7, secondsOfDay / 3600, (secondsOfDay / 60) % 60};
}

// A span's weekday within 0 to 6, so the weekly arithmetic only takes mod 7 of non-negative numbers.
std::int64_t SpanDay(const TournamentSettings::TournamentSpan& span) {
    // The remainder of a negative number is negative in C++, hence the added 7: a stored -1
    // becomes 6 and an 8 becomes 1.
    return ((static_cast<std::int64_t>(span.startTime.day) % 7) + 7) % 7;
}

std::string Localized(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}

} // namespace

std::string TournamentSettings::TournamentInfo::Unit() const {
    return Localized(unit);
}
std::string TournamentSettings::TournamentInfo::Objective() const {
    return Localized(objective);
}
std::string TournamentSettings::TournamentInfo::ScoreFormat() const {
    return Localized(scoreFormat);
}
std::string TournamentSettings::TournamentInfo::ProgressText() const {
    return Localized(progressText);
}

std::int32_t TournamentSettings::CalculateTournamentOffset(DateTime now, const TournamentSpan& span,
                                                           bool forward) {
    const WeekTime at = WeekTimeOf(now);
    const std::int64_t day = SpanDay(span);
    const std::int64_t hour = span.startTime.hour;
    const std::int64_t minute = span.startTime.minute;
    if (forward) {
        // For a Monday 09:00 span seen on Wednesday 10:30, the parts are -3600, -1800 and 5 days
        // (432000), together 426600 seconds. Hour and minute are not normalised, so they must be
        // clock values.
        std::int64_t offset =
            (hour - at.hour) * 3600 + (minute - at.minute) * 60 + ((day + 7 - at.day) % 7) * SecondsPerDay;
        // With clock values this happens only when the span starts today at an earlier time; its
        // next start is then a week later. On Wednesday 10:30, a Wednesday 09:00 span goes from
        // -5400 to 599400.
        if (offset < 0) {
            offset += SecondsPerWeek;
        }
        return static_cast<std::int32_t>(offset);
    }
    // Steps back to the span's weekday, 0 to 6 days: Monday seen from Wednesday is (3 + 7 - 1) % 7
    // = 2. The result is negative for a past start, but positive when the span starts later today.
    const std::int64_t daysBack = (at.day + 7 - day) % 7;
    const std::int64_t midnight = (now.Ticks() / DateTime::TicksPerDay - daysBack) * DateTime::TicksPerDay;
    const std::int64_t start = midnight + (hour * 3600 + minute * 60) * DateTime::TicksPerSecond;
    return static_cast<std::int32_t>((start - now.Ticks()) / DateTime::TicksPerSecond);
}

const TournamentSettings::TournamentSpan* TournamentSettings::FindOverlappingTournament(DateTime now) const {
    const WeekTime at = WeekTimeOf(now);
    const TournamentSpan* found = nullptr;
    for (const TournamentSpan& span : tournaments) {
        const std::int64_t elapsed = ((at.day + 7 - SpanDay(span)) % 7) * SecondsPerDay +
                                     (at.hour - span.startTime.hour) * 3600 +
                                     (at.minute - span.startTime.minute) * 60;
        // The comparison is strict, so a window no longer counts once the elapsed minutes equal
        // its length: a one-hour span is over at 3600 seconds.
        if (span.length.Seconds() - static_cast<float>(elapsed) > 0.0f) {
            found = &span;
        }
    }
    return found;
}

const TournamentSettings::TournamentSpan* TournamentSettings::GetNextTournamentSpan(DateTime now) const {
    const TournamentSpan* best = nullptr;
    std::int32_t bestOffset = std::numeric_limits<std::int32_t>::max();
    for (const TournamentSpan& span : tournaments) {
        const std::int32_t offset = CalculateTournamentOffset(now, span, true);
        if (best == nullptr || offset < bestOffset) {
            best = &span;
            bestOffset = offset;
        }
    }
    return best;
}

// Reports just the first fault, in the order count, profiles, session ranges. The prefix lets the
// caller place the field within a larger record.
std::optional<std::string> TournamentSettings::Fault(const std::string& prefix) const {
    if (participants < 1) {
        return "field '" + prefix + "participants': a tournament needs at least the player, found " +
               std::to_string(participants);
    }
    // A table with the player alone may have no profiles. With 5 participants and no profiles, the
    // message speaks of 4 opponents.
    if (participants > 1 && aiBehaviours.empty()) {
        return "field '" + prefix + "aiBehaviours': " + std::to_string(participants - 1) +
               " opponents need at least one profile, found none";
    }
    for (std::size_t i = 0; i < aiBehaviours.size(); ++i) {
        const TournamentBehaviour::Sessions& sessions = aiBehaviours[i].sessions;
        // Checks both ranges in one loop, each paired with its field name for the message. The
        // negated comparison also rejects NaN, which a plain <= 0 test would let through.
        for (const auto& [field, range] : {std::pair{"firstSessionLength", &sessions.firstSessionLength},
                                           std::pair{"firstRunLength", &sessions.firstRunLength}}) {
            // The first session needs a run, and runs of no length never fill it.
            if (!(range->min > 0.0f)) {
                return "field '" + prefix + "aiBehaviours[" + std::to_string(i) + "].sessions." + field +
                       ".min': expected more than 0 minutes, found " + std::to_string(range->min);
            }
        }
    }
    return std::nullopt;
}

const TournamentSettings::Tournament* TournamentSettings::GetNextTournament(std::uint32_t played) const {
    if (played == 0) {
        return &firstTournament;
    }
    if (availableTournaments.empty()) {
        return nullptr;
    }
    // The count is not shifted by one: with three entries, 1 played gives entry 1, 2 gives entry 2
    // and 3 gives entry 0.
    return &availableTournaments[played % availableTournaments.size()];
}

const TournamentSettings::TournamentRewardData* TournamentSettings::GetReward(int position) const {
    return FindFirst(rewards, [position](const TournamentRewardData& r) { return r.place == position; });
}

int TournamentSettings::GetNextRewardWave(int rewardsGiven) const {
    // Without a table, milestones lie 5 waves apart, starting at wave 0.
    if (rewardWaves.empty()) {
        return 5 * rewardsGiven;
    }
    const int last = static_cast<int>(rewardWaves.size()) - 1;
    int wave = rewardWaves[0];
    for (int k = 1; k <= rewardsGiven; ++k) {
        // Steps add up, and the index stops at the last entry. With steps 5, 10, 20 and 3 rewards
        // given, the wave is 5 + 10 + 20 + 20 = 55.
        wave += rewardWaves[static_cast<std::size_t>(std::min(k, last))];
    }
    return wave;
}

TournamentSettings::WaveReward TournamentSettings::GetNextReward(int rewardsGiven) const {
    if (waveRewards.empty()) {
        return WaveReward{};
    }
    const auto count = static_cast<int>(waveRewards.size());
    // Rewards repeat in a cycle. The second modulo keeps a negative count in range: with three
    // rewards, -1 gives index 2.
    return waveRewards[static_cast<std::size_t>(((rewardsGiven % count) + count) % count)];
}

const TournamentSettings::TournamentInfo* TournamentSettings::GetInfo(TournamentType type) const {
    return FindFirst(tournamentInfo, [type](const TournamentInfo& info) { return info.type == type; });
}

const std::string* TournamentSettings::GetEventStageName(EventStageType type) const {
    const EventStageInfo* info =
        FindFirst(eventNames, [type](const EventStageInfo& entry) { return entry.type == type; });
    return info ? &info->name : nullptr;
}

const TournamentSettings::TournamentBehaviour*
TournamentSettings::GetRandomBehaviour(bool isFirstTournament) const {
    return GetRandomBehaviour(isFirstTournament, engine::Random::Shared());
}

const TournamentSettings::TournamentBehaviour*
TournamentSettings::GetRandomBehaviour(bool, engine::RandomGenerator& random) const {
    // An empty list has nothing to draw from, so this must come before the draw; callers have to
    // handle the null.
    if (aiBehaviours.empty()) {
        DevLog::LogError(nullptr, "the behaviour list is empty, this should not happen.");
        return nullptr;
    }
    return &RandomExtensions::GetRandom(aiBehaviours, random);
}

float TournamentSettings::GetRandomHeadstart(bool isFirstTournament) const {
    return GetRandomHeadstart(isFirstTournament, engine::Random::Shared());
}

float TournamentSettings::GetRandomHeadstart(bool isFirstTournament, engine::RandomGenerator& random) const {
    // Draws a profile first and then a value in its range from the same generator, so a seeded
    // sequence depends on this order.
    const TournamentBehaviour* behaviour = GetRandomBehaviour(isFirstTournament, random);
    return behaviour ? random.Range(behaviour->headStart.min, behaviour->headStart.max) : 0.0f;
}

} // namespace vyr
