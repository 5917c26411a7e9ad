#pragma once

#include <cstdint>

namespace vyr {

// The two tabs of the collection screen (CollectionUIController::CollectionTabs).
enum class CollectionTabs : std::int32_t { Cards = 0, Allies = 1 };

} // namespace vyr
