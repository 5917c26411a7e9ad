#pragma once

#include "game/InfoPopup.h"

namespace vyr {

// A boost overview popup as the tower-boost tutorial steers it: where its hand points. BonusOverviewScript
// of meta/ derives from it.
class IBonusOverviewScript : public InfoPopup {
public:
    virtual void FTUEPointToAccept() = 0;
    // Points at the close button after the delay.
    virtual void FTUEPointToClose(float delay) = 0;
    virtual void FTUEPointerHide() = 0;
};

} // namespace vyr
