#pragma once

#include <cstdint>
#include <vector>

namespace vyr {

// The byte buffers of the save-game pipeline (what a memory stream holds).
using Bytes = std::vector<std::uint8_t>;

} // namespace vyr
