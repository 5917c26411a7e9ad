#pragma once

#include "app/InfoPopup.h"

#include <cstdint>

namespace vyr {

// A popup that only plays its sound when it opens.
class SimplePopupUI : public InfoPopup {
public:
    // The popup sound kinds: Default 0, Positive 1, TowerUpgrade 2, OfflineEarnings 3, LevelUp 4, Offer 5.
    std::int32_t soundtype = 0;

    void OpenPage() override;
};

} // namespace vyr
