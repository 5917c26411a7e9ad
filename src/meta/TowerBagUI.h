#pragma once

#include "engine/Ref.h"
#include "meta/BonusPickupUI.h"

namespace vyr {

class SetTextCore;

// The popup of the inert tower bag; no bag opens it.
class TowerBagUI : public BonusPickupUI {
public:
    engine::Ref<SetTextCore> towerStringSetter;
};

} // namespace vyr
