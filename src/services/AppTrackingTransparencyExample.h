#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// A placeholder of the application scene; it does nothing.
class AppTrackingTransparencyExample : public engine::MonoBehaviour {};

} // namespace vyr
