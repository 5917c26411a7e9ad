#pragma once

#include "cards/AllyCardUI.h"
#include "cards/CardViewPool.h"

namespace vyr {

// The pool of ally card views.
class AllyCardUIPool : public CardViewPool<AllyCardUI> {};

} // namespace vyr
