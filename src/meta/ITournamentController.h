#pragma once

#include "game/TournamentSettings.h"

#include <cstdint>

namespace vyr {

// What the reward pages and the event stage ask of the tournament.
class ITournamentController {
public:
    virtual ~ITournamentController() = default;
    // The end reward of the player's place once the tournament ended; none before or without one.
    virtual const TournamentSettings::TournamentRewardData* GetReward() = 0;
    // Pays the end reward once; true when the place had one.
    virtual bool AcceptReward() = 0;
    virtual void LogTournamentStart(std::uint32_t tournament) = 0;
    virtual void LogTournamentEnd(std::uint32_t tournament, int rank, int runsPlayed) = 0;
};

} // namespace vyr
