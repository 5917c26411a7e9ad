/*
 * Numbers the ways of choosing targets and pairs each with its text name. It holds the values
 * only; the choosing itself is done by the code that reads them.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// How a tower card picks the creeps it locks.
enum class TargetingType : std::int32_t {
    None = 0,
    AttackFirst = 1,
    AttackNotAffected = 2,
    AttackWeakest = 3,
    AttackLast = 4,
    TargetsAsPriority = 5,
};

// The table does not follow the enum by itself: a new way of targeting needs its own entry here.
template <>
struct EnumNames<TargetingType> {
    static constexpr const char* TypeName = "TargetingType";
    static constexpr EnumName<TargetingType> Names[] = {
        {TargetingType::None, "None"},
        {TargetingType::AttackFirst, "AttackFirst"},
        {TargetingType::AttackNotAffected, "AttackNotAffected"},
        {TargetingType::AttackWeakest, "AttackWeakest"},
        {TargetingType::AttackLast, "AttackLast"},
        {TargetingType::TargetsAsPriority, "TargetsAsPriority"},
    };
};

} // namespace vyr
