/*
 * Hands out a stage balance as a reference to the controller's own member, so it is valid only
 * while the controller lives.
 */
#include "battle/StageBalanceController.h"

namespace vyr {

const StageBalance& StageBalanceController::Init(CohortType cohort) {
    isInitialized = false;
    const StageBalance& balance = GetStageBalance(cohort);
    isInitialized = true;
    return balance;
}

const StageBalance& StageBalanceController::GetStageBalance(CohortType cohort) const {
    static_cast<void>(cohort);
    return stageBalanceA;
}

} // namespace vyr
