#pragma once

#include "app/GameBehaviour.h"
#include "services/CohortType.h"

namespace vyr {

// The player's A/B cohort. No test is running: every player is in no cohort, and an old cohort stored
// in the save game is cleared.
class ABTestController : public GameBehaviour {
public:
    static constexpr const char* SAVE_Cohort = "AB_Cohort";

    CohortType chosenCohort = CohortType::None;

protected:
    void OnInitialize() override;
};

} // namespace vyr
