/*
 * Turns rotate locally by angle or in world space by direction; Awake must fill an unset rotate
 * before either setter dereferences it.
 */
#include "lib/RotateMe.h"

namespace vyr {

void RotateMe::Awake() {
    if (!rotate) {
        rotate = &transform();
    }
}

void RotateMe::SetAngle(float angle) {
    rotate->SetLocalRotation(engine::Quaternion::AngleAxis(angle, axis));
}

void RotateMe::SetLookdir(engine::Vector3 look) {
    rotate->SetRotation(engine::Quaternion::LookRotation(look, engine::Vector3::up()));
}

} // namespace vyr
