/*
 * Validates the received list of running tests and deals players into them. SanityCheck reduces
 * the list to known cohorts, and the other methods read that list. GetCohort makes the two random
 * draws, while CohortFor turns given draws into a cohort without randomness of its own.
 */
#include "services/ABTestSettings.h"

#include "engine/Random.h"
#include "lib/DevLog.h"
#include "lib/TextFormat.h"

#include <algorithm>

namespace vyr {

namespace {

bool IsCohort(std::int32_t number) {
    return std::any_of(
        std::begin(EnumNames<CohortType>::Names), std::end(EnumNames<CohortType>::Names),
        [number](const auto& entry) { return static_cast<std::int32_t>(entry.value) == number; });
}

} // namespace

bool ABTestSettings::SanityCheck(GameContext* /*game*/) {
    if (!runningABTests) {
        DevLog::LogWarning(nullptr, "[ABTest] null array, invalid json?");
        return false;
    }
    // Collected separately, so a refused list is left as it arrived. An empty list passes.
    std::vector<std::int32_t> kept;
    for (const std::int32_t number : *runningABTests) {
        if (number == static_cast<std::int32_t>(CohortType::None)) {
            DevLog::LogWarning(nullptr, "[ABTest] Invalid Cohort array data received");
            return false;
        }
        if (!IsCohort(number)) {
            DevLog::LogWarning(nullptr,
                               TextFormat::Format("[ABTest] Cohort number {0} is unknown/invalid", number));
            continue;
        }
        kept.push_back(number);
    }
    runningABTests = std::move(kept);
    return true;
}

std::vector<CohortType> ABTestSettings::RunningTests() const {
    std::vector<CohortType> tests;
    if (runningABTests) {
        for (const std::int32_t number : *runningABTests) {
            // The cast checks nothing; unknown numbers are kept out by SanityCheck, which has to
            // run first.
            tests.push_back(static_cast<CohortType>(number));
        }
    }
    return tests;
}

float ABTestSettings::CohortChance() const {
    const std::size_t running = runningABTests ? runningABTests->size() : 0;
    // The extra one is Control's share: three running tests give 25 each.
    return running > 0 ? 100.0f / static_cast<float>(running + 1) : 0.0f;
}

CohortType ABTestSettings::GetCohort() const {
    if (!percentageToTest.Test()) {
        return CohortType::None;
    }
    return CohortFor(true, engine::Random::Value());
}

CohortType ABTestSettings::CohortFor(bool tested, float value) const {
    if (!tested) {
        return CohortType::None;
    }
    const float share = CohortChance();
    float rest = value * 100.0f;
    for (const CohortType test : RunningTests()) {
        rest -= share;
        // With two tests the share is 33.33. A value of 0.6 goes from 60 to 26.67 to -6.67 and
        // picks the second test; 0.9 ends at 23.33 and falls through to Control, as does any value
        // when no test is running.
        if (rest < 0.0f) {
            return test;
        }
    }
    return CohortType::Control;
}

std::vector<CohortType> ABTestSettings::GetCohorts(bool runningOnly) const {
    std::vector<CohortType> cohorts;
    if (runningOnly) {
        cohorts = {CohortType::None, CohortType::Control};
        const std::vector<CohortType> running = RunningTests();
        cohorts.insert(cohorts.end(), running.begin(), running.end());
        return cohorts;
    }
    for (const auto& entry : EnumNames<CohortType>::Names) {
        cohorts.push_back(entry.value);
    }
    // Sorts by enum value, so the result does not depend on the order of the name table.
    std::sort(cohorts.begin(), cohorts.end());
    return cohorts;
}

std::string ABTestSettings::DebugCohortName() const {
    // Makes the same call as InitializeCohort does for a forced cohort.
    return EnumNameOrNumber(debugCohort.GetCohort(*this));
}

} // namespace vyr
