#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// A marker for the build tools; it does nothing in the game.
class EnableOnBuild : public engine::MonoBehaviour {};

} // namespace vyr
