#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// Asks for a rating; it registers itself with the game controller when created.
class RateUsController : public GameBehaviour {
public:
    bool RequestsEnabled() const { return requestsEnabled_; }
    int RequestCountdown() const { return requestCountdown_; }
    // Developer tool: enables the requests, zeroes the countdown and runs the rate-us handling.
    void DebugForcedRateUs();
    // Asking for the rating comes with the rate-us page's own code.
    void HandleRateUs() {}

protected:
    void Awake() override;
    void OnInitialize() override {}

private:
    bool requestsEnabled_ = false;
    int requestCountdown_ = 0;
};

} // namespace vyr
