#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// Warns in the log that a debug object is present in the build.
class DebugOnly : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

} // namespace vyr
