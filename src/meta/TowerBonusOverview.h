#pragma once

#include "meta/BonusOverviewScript.h"

namespace vyr {

// The tower-speed boost's overview popup (lazily loaded page).
class TowerBonusOverview : public BonusOverviewScript {};

} // namespace vyr
