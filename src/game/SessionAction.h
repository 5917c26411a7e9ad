/*
 * Defines the two session reports and their EnumNames table; a new action needs an enumerator and
 * a row there.
 */
#pragma once

#include "lib/EnumNames.h"

namespace vyr {

// A session report to analytics.
enum class SessionAction : int { Start = 0, End = 1 };

template <>
struct EnumNames<SessionAction> {
    static constexpr const char* TypeName = "SessionAction";
    static constexpr EnumName<SessionAction> Names[] = {{SessionAction::Start, "Start"},
                                                        {SessionAction::End, "End"}};
};

} // namespace vyr
