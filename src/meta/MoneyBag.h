#pragma once

#include "meta/BonusPickup.h"

namespace vyr {

// The bag that pays stage money; it stays until paid or until the boss is called.
class MoneyBag : public BonusPickup {
protected:
    void OnShown() override;
    void OnTapped() override;
};

} // namespace vyr
