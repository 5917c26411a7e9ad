#pragma once

namespace vyr {

// The player as a tournament contestant.
class ITournamentPlayer {
public:
    virtual ~ITournamentPlayer() = default;
    virtual int TournamentsPlayed() const = 0;
};

} // namespace vyr
