/*
 * Copies local position, rotation and scale from a given transform, singly or combined. Each call
 * takes the values once, so later changes of the source are not followed, and being local they are
 * relative to each object's own parent.
 */
#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"

namespace vyr {

// Copies local transform values from another transform onto its own.
class TransformCopy : public engine::MonoBehaviour {
public:
    void CopyLocalPosition(const engine::Transform& from) {
        transform().SetLocalPosition(from.localPosition());
    }
    void CopyLocalRotation(const engine::Transform& from) {
        transform().SetLocalRotation(from.localRotation());
    }
    void CopyLocalScale(const engine::Transform& from) { transform().SetLocalScale(from.localScale()); }
    void CopyLocalRotationScale(const engine::Transform& from) {
        CopyLocalRotation(from);
        CopyLocalScale(from);
    }
    void CopyLocal(const engine::Transform& from) {
        CopyLocalPosition(from);
        CopyLocalRotationScale(from);
    }
};

} // namespace vyr
