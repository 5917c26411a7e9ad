#pragma once

#include "towers/AttacherScript.h"

namespace vyr {

// A marker that shows a slow hit on its creep for its life time; the effect itself is the bullet's.
class SlowAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::Slow; }
};

} // namespace vyr
