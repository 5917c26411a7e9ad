/*
 * Gives pop-ups an anchor even when no socket is set.
 */
#include "meta/BaseIsland.h"

#include "engine/Transform.h"

namespace vyr {

engine::Transform& BaseIsland::PopUpTarget() {
    return popUpSocket ? *popUpSocket : transform();
}

} // namespace vyr
