#pragma once

#include "cards/BaseCardScript.h"

namespace vyr {

// The tappable card view of the card grids and panels.
class CardUIScript : public BaseCardScript {};

} // namespace vyr
