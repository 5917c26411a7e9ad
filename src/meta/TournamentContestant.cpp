/*
 * Simulates an opponent's play as runs with a start and a length in minutes, which turn into
 * progression once they have ended. The first runs are generated up front; later days are
 * generated only when a score is asked for and the earlier runs are used up. nextSessionStart
 * carries the position from day to day, and paid runs leave the list, so none counts twice.
 */
#include "meta/TournamentContestant.h"

#include "engine/Random.h"
#include "meta/TournamentRandom.h"

#include <algorithm>

namespace vyr {

namespace {

constexpr float MinutesPerDay = 1440.0f;
// A saved profile cannot make a day hold more runs than it has minutes.
constexpr int MaxRunsPerDay = 1440;

DateTime AddMinutes(DateTime time, double minutes) {
    return time.AddSecondsClamped(minutes * 60.0);
}

} // namespace

DateTime TournamentContestant::Session::EndTime() const {
    return AddMinutes(start, length);
}

void TournamentContestant::GenerateFirstSession(DateTime start, engine::RandomGenerator& random) {
    if (!behaviour) {
        return;
    }
    const TournamentSettings::TournamentBehaviour::Sessions& set = behaviour->sessions;
    maxDifference = BigValue(static_cast<double>(
        random.Range(behaviour->differenceToPlayer.min, behaviour->differenceToPlayer.max)));
    const float sessionLength = random.Range(set.firstSessionLength.min, set.firstSessionLength.max);
    std::vector<float> runs;
    float total = 0.0f;
    // A run that would overshoot is dropped unless it is the first. With 60 minutes and draws of
    // 25, 25 and 20, two runs stay and 10 minutes are left over. The size limit ends the loop if
    // zero lengths never fill the session.
    while (total < sessionLength && runs.size() < MaxRunsPerDay) {
        const float length = random.Range(set.firstRunLength.min, set.firstRunLength.max);
        if (total + length > sessionLength && !runs.empty()) {
            break;
        }
        runs.push_back(length);
        total += length;
    }
    // Only a single first run longer than the session moves earlier, by up to its overshoot.
    float remaining = sessionLength - total;
    DateTime at = start;
    sessions.clear();
    for (const float length : runs) {
        // For a 40-minute run in a 30-minute session, remaining is -10; a gap of -4 starts the run
        // 4 minutes before `start`.
        const float gap = remaining < 0.0f ? random.Range(remaining, 0.0f) : 0.0f;
        sessions.push_back({AddMinutes(at, gap), length});
        remaining -= gap;
        at = AddMinutes(at, static_cast<double>(gap) + length);
    }
    nextSessionStart = sessions.empty() ? start : AddMinutes(sessions.front().start, runs.back());
}

void TournamentContestant::GenerateNewSessions(engine::RandomGenerator& random) {
    if (!behaviour) {
        return;
    }
    const TournamentSettings::TournamentBehaviour::Sessions& set = behaviour->sessions;
    const int runCount =
        std::clamp(random.Range(set.perDayAmount.min, set.perDayAmount.max), 0, MaxRunsPerDay);
    sessions.clear();
    if (runCount > 0) {
        // The upper bound is at most an equal share of the day, 360 minutes for 4 runs, so runs
        // drawn up to it fit into 1440 minutes together.
        const float longest = std::min(set.runLength.max, MinutesPerDay / static_cast<float>(runCount));
        std::vector<float> runs;
        float free = MinutesPerDay;
        for (int i = 0; i < runCount; ++i) {
            runs.push_back(random.Range(set.runLength.min, longest));
            free -= runs.back();
        }
        DateTime at = nextSessionStart;
        for (const float length : runs) {
            // Each gap is taken out of the free minutes, so runs stay in order without overlap:
            // with 1350 free, a gap of 100 leaves 1250 for the later ones.
            const float gap = random.Range(0.0f, free);
            sessions.push_back({AddMinutes(at, gap), length});
            at = AddMinutes(at, static_cast<double>(gap) + length);
            free -= gap;
        }
    }
    // Moves on even when the day got no runs; the loop in CalculateAddedScore needs this to
    // advance.
    nextSessionStart = nextSessionStart.AddTicksClamped(DateTime::TicksPerDay);
}

BigValue TournamentContestant::CalculateAddedScore(DateTime time, DateTime tournamentStart) {
    BigValue added(0.0);
    if (!behaviour) {
        return added;
    }
    // A loop over the days, not a recursion: a long absence, or a tampered day start, is walked day by
    // day from the tournament's start and never past `time`.
    while (true) {
        const auto ended = std::stable_partition(sessions.begin(), sessions.end(), [time](const Session& s) {
            return s.EndTime().Ticks() <= time.Ticks();
        });
        for (auto run = sessions.begin(); run != ended; ++run) {
            engine::RandomGenerator random =
                TournamentRandom::Stream(tournamentStart, id, run->start.Ticks());
            added = added + BigValue(static_cast<double>(random.Range(behaviour->progressionPerRun.min,
                                                                      behaviour->progressionPerRun.max)));
        }
        sessions.erase(sessions.begin(), ended);
        // Runs still to come belong to the day in hand, so the next day waits until they are used
        // up.
        if (!sessions.empty()) {
            break;
        }
        if (nextSessionStart.Ticks() < tournamentStart.Ticks()) {
            nextSessionStart = tournamentStart;
        }
        if (nextSessionStart.Ticks() > time.Ticks()) {
            break;
        }
        // The complement keeps a day's key apart from that of a run starting at the same tick.
        engine::RandomGenerator random =
            TournamentRandom::Stream(tournamentStart, id, ~nextSessionStart.Ticks());
        GenerateNewSessions(random);
    }
    return added;
}

void TournamentContestant::RecalculateScore(DateTime time, const BigValue& playerScore, DateTime now,
                                            DateTime tournamentStart) {
    if (isPlayer || lastCheck.Ticks() >= now.Ticks()) {
        return;
    }
    progression = progression + CalculateAddedScore(time, tournamentStart);
    // With the player at 100 and an allowance of 20, an opponent at 90 that gains 50 stops at 120.
    // The surplus is lost, as its runs are already consumed.
    const BigValue cap = playerScore + maxDifference;
    if (progression >= cap) {
        progression = cap;
    }
    lastCheck = now;
}

BigValue TournamentContestant::CalculateEndScore(DateTime time, DateTime tournamentStart) {
    if (isPlayer) {
        return BigValue(0.0);
    }
    return progression + CalculateAddedScore(time, tournamentStart);
}

} // namespace vyr
