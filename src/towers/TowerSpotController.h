#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The tower board of a stage: its tower spots, premium spots and stash spots.
class TowerSpotController : public GameBehaviour {
public:
    // Marks the lists of unlocked spots for rebuilding.
    void SetUnlockedDirty() { unlockedDirty_ = true; }
    // Rebuilds the lists of unlocked spots when they are marked or when forced; otherwise nothing.
    void RecalcUnlocked(bool forced);
    static constexpr const char* SAVE_PremiumSpotKickstart = "premiumSpotKickstart";
    // The kickstart's premium-spot reward: stored, and the stage's premium spots open.
    void StartKickstartPremiumSpot();
    bool IsPremiumSpotKickstarted() const { return premiumSpotKickstarted_; }

protected:
    void OnInitialize() override { unlockedDirty_ = true; }

private:
    bool unlockedDirty_ = true;
    bool premiumSpotKickstarted_ = false;
};

} // namespace vyr
