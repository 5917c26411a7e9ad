#pragma once

#include "meta/BonusPickup.h"

namespace vyr {

// The bag that raises a stash tower's level; it hides itself after its show time.
class RouletteBag : public BonusPickup {
public:
    // Game seconds at which it closes by itself.
    double hideTime = 0.0;

protected:
    void OnShown() override;
    void OnTapped() override;
};

} // namespace vyr
