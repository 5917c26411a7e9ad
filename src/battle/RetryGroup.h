#pragma once

#include "game/InfoPopup.h"

namespace vyr {

// A timed popup that closes itself after the bonus popup's visible length.
class RetryGroup : public InfoPopup {
public:
    // Seconds left before it closes itself; -1 while closed.
    float timeBonusGroupRetryPopUpVisible = -1.0f;

    // The advertisement settings' popup length, which this popup family stays open; 0 without settings.
    static float BonusPopupVisibleLength();

    void OpenPage() override;
    void Close() override;
    void HandleUpdate() override;
};

} // namespace vyr
