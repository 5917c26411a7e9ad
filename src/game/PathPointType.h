/*
 * Tells a plain path point from a teleporter and pairs both values with text names; the base
 * PathPointScript reports None.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

enum class PathPointType : std::int32_t { None = 0, Teleporter = 1 };

template <>
struct EnumNames<PathPointType> {
    static constexpr const char* TypeName = "PathPointType";
    static constexpr EnumName<PathPointType> Names[] = {{PathPointType::None, "None"},
                                                        {PathPointType::Teleporter, "Teleporter"}};
};

} // namespace vyr
