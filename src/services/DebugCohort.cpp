/*
 * Resolves the developer's cohort choice against the A/B test settings.
 */
#include "services/DebugCohort.h"

#include "services/ABTestSettings.h"

namespace vyr {

CohortType DebugCohort::GetCohort(const ABTestSettings& data) const {
    switch (cohortSelection) {
    case ForceCohort::Randomized:
        return data.GetCohort();
    case ForceCohort::UseIndex: {
        const std::vector<CohortType> running = data.RunningTests();
        // The sign is tested before the cast, since -1 would become a huge unsigned index. With
        // three running tests, 0 to 2 select one and 3 gives None.
        return index >= 0 && static_cast<std::size_t>(index) < running.size()
                   ? running[static_cast<std::size_t>(index)]
                   : CohortType::None;
    }
    case ForceCohort::Previous:
    case ForceCohort::None:
        break;
    }
    return CohortType::None;
}

} // namespace vyr
