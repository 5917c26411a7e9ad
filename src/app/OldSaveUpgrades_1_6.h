#pragma once

namespace vyr {

class IGameController;

// The oldest conversion: saves before 1.6 never started the daily deals.
class OldSaveUpgrades_1_6 {
public:
    static void UpgradePremiumState(IGameController& gameController);
};

} // namespace vyr
