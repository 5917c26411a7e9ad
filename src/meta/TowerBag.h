#pragma once

#include "meta/BonusPickup.h"

namespace vyr {

// A bag kind without behaviour: the controller never makes one.
class TowerBag : public BonusPickup {};

} // namespace vyr
