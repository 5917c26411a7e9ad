#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// A timed popup that closes itself after the bonus popup's visible length.
class RetryGroup : public InfoPopup {
public:
    // Seconds left before it closes itself; -1 while closed.
    float timeBonusGroupRetryPopUpVisible = -1.0f;

    void OpenPage() override;
    void Close() override;
    void HandleUpdate() override;
};

} // namespace vyr
