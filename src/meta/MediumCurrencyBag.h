#pragma once

#include "meta/BonusPickup.h"

namespace vyr {

// The bag that pays medium currency; it hides itself after its show time.
class MediumCurrencyBag : public BonusPickup {
public:
    // Game seconds at which it closes by itself.
    double hideTime = 0.0;

protected:
    void OnShown() override;
    void OnTapped() override;
};

} // namespace vyr
