/*
 * Answers questions about the tournament configuration: which tournament, reward, wave, name or
 * computer behaviour applies. Lookups return pointers into the settings' own lists, so a result
 * holds only while those lists stay unchanged, and null means that nothing matched or the list was
 * empty.
 */
#include "meta/TournamentSettings.h"

#include "lib/DevLog.h"
#include "lib/FindFirst.h"
#include "lib/RandomExtensions.h"

#include <algorithm>

namespace vyr {

const TournamentSettings::Tournament* TournamentSettings::GetNextTournament(std::uint32_t played) const {
    if (played == 0) {
        return &firstTournament;
    }
    if (availableTournaments.empty()) {
        return nullptr;
    }
    // The first tournament is not in this list, yet the count includes it. With three entries, 1
    // played gives index 1, 2 gives index 2 and 3 wraps to index 0.
    return &availableTournaments[played % availableTournaments.size()];
}

const TournamentSettings::TournamentRewardData* TournamentSettings::GetReward(int position) const {
    return FindFirst(rewards, [position](const TournamentRewardData& r) { return r.place == position; });
}

int TournamentSettings::GetNextRewardWave(int rewardsGiven) const {
    if (rewardWaves.empty()) {
        return 5 * rewardsGiven;
    }
    const int last = static_cast<int>(rewardWaves.size()) - 1;
    int wave = rewardWaves[0];
    for (int k = 1; k <= rewardsGiven; ++k) {
        // The entries are gaps added up, and the last one repeats once the list runs out. Gaps of
        // 3, 5 and 10 with 4 rewards given make 3 + 5 + 10 + 10 + 10 = 38.
        wave += rewardWaves[static_cast<std::size_t>(std::min(k, last))];
    }
    return wave;
}

TournamentSettings::WaveReward TournamentSettings::GetNextReward(int rewardsGiven) const {
    if (waveRewards.empty()) {
        return WaveReward{};
    }
    const auto count = static_cast<int>(waveRewards.size());
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder: -1 with 3 rewards gives index 2.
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

const TournamentSettings::TournamentBehaviour* TournamentSettings::GetRandomBehaviour(bool) const {
    if (aiBehaviours.empty()) {
        DevLog::LogError(nullptr, "the behaviour list is empty, this should not happen.");
        return nullptr;
    }
    return &RandomExtensions::GetRandom(aiBehaviours);
}

float TournamentSettings::GetRandomHeadstart(bool isFirstTournament) const {
    // Draws a behaviour afresh on each call, so the head start is not tied to one drawn earlier.
    // Without behaviours it is 0.
    const TournamentBehaviour* behaviour = GetRandomBehaviour(isFirstTournament);
    return behaviour ? behaviour->headStart.GetRandom() : 0.0f;
}

} // namespace vyr
