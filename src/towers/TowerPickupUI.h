#pragma once

#include "game/InfoPopup.h"

namespace vyr {

// The one-time notice about picking up towers; the same page shows the notices for flying and armoured
// enemies.
class TowerPickupUI : public InfoPopup {
public:
    void OpenPage() override;
    // Remembers that the notice was seen, then closes.
    void ClickClose() override;
};

} // namespace vyr
