#pragma once

#include "battle/PrefabPool.h"
#include "towers/AttacherScript.h"

namespace vyr {

// The attached effects of one template; room for 50 is reserved.
class AttacherController : public ReservingPool<AttacherScript, 50> {};

} // namespace vyr
