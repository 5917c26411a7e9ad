/*
 * Passes a request's position on to the pool that its index selects.
 */
#include "battle/EffectPoolArray.h"

#include "battle/EffectPool.h"

#include <algorithm>

namespace vyr {

void EffectPoolArray::Handle(const EffectPoolArrayInfo& info) {
    if (array.empty()) {
        return;
    }
    const int last = static_cast<int>(array.size()) - 1;
    // With three pools and the default offset, index 3 gives slot 2 and so does 9, while index 0
    // gives slot 0.
    const int index = std::clamp(info.index - offset, 0, last);
    if (EffectPool* pool = array[static_cast<std::size_t>(index)].get()) {
        pool->Handle(info.position);
    }
}

} // namespace vyr
