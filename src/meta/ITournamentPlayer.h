#pragma once

#include <string>

namespace vyr {

// The player as a tournament contestant.
class ITournamentPlayer {
public:
    virtual ~ITournamentPlayer() = default;
    virtual int TournamentsPlayed() const = 0;
    virtual std::string Username() const = 0;
    // One more tournament played to its end.
    virtual void CompleteTournament() = 0;
};

} // namespace vyr
