/*
 * Defines the kinds of unlock and the text name of each.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

enum class UnlockType : std::int32_t { NONE = 0, LOCATION = 1 };

template <>
struct EnumNames<UnlockType> {
    static constexpr const char* TypeName = "UnlockType";
    // A new enumerator needs its own row here to have a name.
    static constexpr EnumName<UnlockType> Names[] = {{UnlockType::NONE, "NONE"},
                                                     {UnlockType::LOCATION, "LOCATION"}};
};

} // namespace vyr
