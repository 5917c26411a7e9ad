#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// A marker component of the scenes; it has no fields and no behaviour.
class FeatureSettings : public engine::MonoBehaviour {};

} // namespace vyr
