#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace vyr {

// Moves its object under `parent` (the scene's root when empty) whenever enabled, keeping its world pose.
class SetParent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> parent;

protected:
    void OnEnable() override { transform().SetParent(parent.get(), true); }
};

} // namespace vyr
