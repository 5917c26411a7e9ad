#pragma once

#include "game/PrefabPool.h"
#include "towers/AttacherScript.h"

namespace vyr {

// The attached effects of one template; room for 50 is reserved.
class AttacherController : public ReservingPool<AttacherScript, 50> {
public:
    // A copy from the pool; the spawner fills it in and initialises it.
    AttacherScript* Spawn() { return Activate(); }
};

} // namespace vyr
