#pragma once

#include "battle/BossAutoSpawnBalance.h"
#include "battle/EventStageBalanceController.h"

namespace vyr {

// The balance holder of the automatic-spawn event stage.
class BossAutoSpawnBalanceController : public EventStageBalanceController<BossAutoSpawnBalance> {};

} // namespace vyr
