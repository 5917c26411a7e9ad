/*
 * Swaps one card for another throughout a list of drops, overwriting the value as well.
 */
#include "game/DropReplacer.h"

#include "game/DropResult.h"

namespace vyr {

void DropReplacer::Replace(std::span<DropResult> drops) const {
    for (DropResult& drop : drops) {
        if (drop.id == replace) {
            drop.id = with;
            drop.value = BigValue(static_cast<double>(value));
        }
    }
}

} // namespace vyr
