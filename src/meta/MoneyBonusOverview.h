#pragma once

#include "meta/BonusOverviewScript.h"

namespace vyr {

// The money boost's overview popup (lazily loaded page).
class MoneyBonusOverview : public BonusOverviewScript {};

} // namespace vyr
