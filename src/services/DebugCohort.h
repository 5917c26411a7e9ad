#pragma once

#include "game/CohortType.h"
#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

class ABTestSettings;

// The cohort override of developer builds.
struct DebugCohort {
    static constexpr const char* RecordName = "DebugCohort";

    enum class ForceCohort : std::int32_t { Previous = 0, None = 1, Randomized = 2, UseIndex = 3 };

    std::int32_t index = -1;
    ForceCohort cohortSelection = ForceCohort::Previous;

    // Randomized: a roll; UseIndex: the running test at index (None outside the list); else None.
    CohortType GetCohort(const ABTestSettings& data) const;

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("cohortSelection", cohortSelection);
    }
};

template <>
struct EnumNames<DebugCohort::ForceCohort> {
    static constexpr const char* TypeName = "ForceCohort";
    static constexpr EnumName<DebugCohort::ForceCohort> Names[] = {
        {DebugCohort::ForceCohort::Previous, "Previous"},
        {DebugCohort::ForceCohort::None, "None"},
        {DebugCohort::ForceCohort::Randomized, "Randomized"},
        {DebugCohort::ForceCohort::UseIndex, "UseIndex"},
    };
};

} // namespace vyr
