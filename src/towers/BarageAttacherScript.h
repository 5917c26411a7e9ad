#pragma once

#include "towers/AttacherScript.h"

namespace vyr {

// A marker that shows a barrage hit on its creep for its life time; the effect itself is the bullet's.
class BarageAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::None; }
};

} // namespace vyr
