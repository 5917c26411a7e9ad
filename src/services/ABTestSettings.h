#pragma once

#include "game/CohortType.h"
#include "game/IRemoteConfig.h"
#include "lib/Percentage.h"
#include "services/DebugCohort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The remote block "ABTest": the running tests and the share of new players that take part.
class ABTestSettings : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "ABTestSettings";

    Percentage percentageToTest = Percentage(100);
    // Cohort numbers as they arrive; the check keeps only cohorts and refuses None.
    std::optional<std::vector<std::int32_t>> runningABTests;
    DebugCohort debugCohort;

    std::string_view FieldName() const override { return "ABTest"; }
    // Fails without a list or with a None entry; unknown numbers are dropped with a warning.
    bool SanityCheck(GameContext* game) override;

    std::vector<CohortType> RunningTests() const;
    // 100 / (running tests + 1), or 0 without a running test.
    float CohortChance() const;
    // The roll: None for a player outside the test, else one share per running test and Control.
    CohortType GetCohort() const;
    // The same for a given draw: whether the player is tested, and a uniform value in [0, 1].
    CohortType CohortFor(bool tested, float value) const;
    // None, Control and the running tests; or every cohort in ascending order.
    std::vector<CohortType> GetCohorts(bool runningOnly) const;
    std::string DebugCohortName() const;

    template <class V>
    void Visit(V& v) {
        v("percentageToTest", percentageToTest);
        v("runningABTests", runningABTests);
        v("debugCohort", debugCohort);
    }
};

} // namespace vyr
