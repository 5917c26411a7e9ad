#pragma once

#include "towers/AttacherScript.h"

namespace vyr {

// A marker that shows a stun hit on its creep for its life time; the effect itself is the bullet's.
class STCAttacherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::STC; }
};

} // namespace vyr
