/*
 * Writes one log line when the object wakes, passing the object along as the context.
 */
#include "lib/DebugOnly.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace vyr {

void DebugOnly::Awake() {
    engine::Debug::Log("[Debug Only] object '" + gameObject().Name() +
                           "' is present and enabled in this build.",
                       &gameObject());
}

} // namespace vyr
