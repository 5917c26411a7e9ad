#pragma once

#include <cstdint>

namespace vyr {

// What a rewarded-video report says: the video was offered, or it was watched and used.
enum class RVLogType : std::int32_t { Shown = 0, Used = 1 };

} // namespace vyr
