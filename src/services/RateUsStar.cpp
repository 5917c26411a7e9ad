/*
 * Switches a star's sprite and invokes onSetActive when set active, even if already active.
 */
#include "services/RateUsStar.h"

#include "engine/Image.h"

namespace vyr {

void RateUsStar::SetState(bool active) {
    active_ = active;
    if (image) {
        image->sprite = active ? activeVisual : inactiveVisual;
    }
    if (active) {
        onSetActive.Invoke();
    }
}

} // namespace vyr
