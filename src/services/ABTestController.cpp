#include "services/ABTestController.h"

#include "lib/ISaveController.h"

namespace vyr {

void ABTestController::OnInitialize() {
    chosenCohort = CohortType::None;
    SaveGame().DeleteKey(SAVE_Cohort);
}

} // namespace vyr
