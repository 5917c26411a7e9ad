#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// The tutorial's focus frame over the bottom bar; the bar moves it to the button the tutorial points at.
class FocusScript : public engine::MonoBehaviour {};

} // namespace vyr
