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

protected:
    void OnInitialize() override { unlockedDirty_ = true; }

private:
    bool unlockedDirty_ = true;
};

} // namespace vyr
