#pragma once

namespace vyr {

enum class PackOfferAvailability : int;

// The tournament as the folders below meta/ see it: whether one runs, its event offer and the player's
// standing. TournamentController fills it.
class ITournamentView {
public:
    virtual ~ITournamentView() = default;

    virtual bool IsTournamentActive() const = 0;
    // The tournament's event offer.
    virtual PackOfferAvailability OfferState() const = 0;
    virtual void SetOfferState(PackOfferAvailability offerState) = 0;
    // The player's place (1-based); 0 before the rows were built.
    virtual int PlayerRank() const = 0;
    virtual int CalculateMilestonesClaimed() const = 0;
    virtual int FirstLockedMilestoneIndex() const = 0;
};

} // namespace vyr
