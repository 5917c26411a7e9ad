#pragma once

#include "towers/AttacherScript.h"

namespace vyr {

// A marker that shows a splash hit on its creep for its life time; the effect itself is the bullet's.
class SplashAttcherScript : public AttacherScript {
public:
    AttacherType attacherType() const override { return AttacherType::Splash; }
};

} // namespace vyr
