#pragma once

#include "battle/StageBalance.h"
#include "engine/MonoBehaviour.h"
#include "game/CohortType.h"

namespace vyr {

// The balance settings of one stage: three balances, of which the first is handed out for every cohort.
class StageBalanceController : public engine::MonoBehaviour {
public:
    StageBalance stageBalanceA;
    StageBalance stageBalanceB;
    StageBalance stageBalanceC;

    // The stage's balance for the cohort; the stage keeps it as its current balance.
    virtual const StageBalance& Init(CohortType cohort);
    const StageBalance& GetStageBalance(CohortType cohort) const;
    bool IsInitialized() const { return isInitialized; }

protected:
    bool isInitialized = false;
};

} // namespace vyr
