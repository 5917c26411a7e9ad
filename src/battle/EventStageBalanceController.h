#pragma once

#include "battle/EventStageBalance.h"
#include "battle/StageBalanceController.h"

#include <concepts>

namespace vyr {

// The balance holder of an event stage: the stage balance plus the event balance of type T, which only
// Init puts in force.
template <class T>
requires std::derived_from<T, EventStageBalance>
class EventStageBalanceController : public StageBalanceController {
public:
    T eventBalanceA;

    const StageBalance& Init(CohortType cohort) override {
        eventBalance_ = eventBalanceA;
        return StageBalanceController::Init(cohort);
    }
    const T& EventBalance() const { return eventBalance_; }

private:
    T eventBalance_;
};

} // namespace vyr
