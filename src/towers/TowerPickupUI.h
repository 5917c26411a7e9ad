#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// The new-tower notice and the notices for flying and armoured enemies.
class TowerPickupUI : public InfoPopup {};

} // namespace vyr
