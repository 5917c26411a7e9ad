/*
 * Numbers the cohorts and pairs each with its text name. The values have gaps (Control is 1,
 * StageTournament 31, NoLootboxRV 40), so a cohort's number is not its position in Names:
 * NoLootboxRV sits at index 3 there.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The A/B cohort of a player; None and Control change nothing.
enum class CohortType : std::int32_t {
    None = 0,
    Control = 1,
    StageTournament = 31,
    NoLootboxRV = 40,
    DamageV1 = 41,
    GemsLow = 42,
    GemsHigh = 43,
    RouletteBag_2Levels = 44,
};

template <>
struct EnumNames<CohortType> {
    static constexpr const char* TypeName = "CohortType";
    static constexpr EnumName<CohortType> Names[] = {
        {CohortType::None, "None"},
        {CohortType::Control, "Control"},
        {CohortType::StageTournament, "StageTournament"},
        {CohortType::NoLootboxRV, "NoLootboxRV"},
        {CohortType::DamageV1, "DamageV1"},
        {CohortType::GemsLow, "GemsLow"},
        {CohortType::GemsHigh, "GemsHigh"},
        {CohortType::RouletteBag_2Levels, "RouletteBag_2Levels"},
    };
};

} // namespace vyr
