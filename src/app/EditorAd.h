#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// The advertisement controller's placeholder while no advertisement service runs in the editor.
class EditorAd : public engine::MonoBehaviour {};

} // namespace vyr
