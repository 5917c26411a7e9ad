#pragma once

#include "cards/AllyCardUI.h"
#include "cards/CardViewPool.h"

namespace vyr {

// The pool of ally card views (the collection's ally tab, the ally overview, the unlock popup).
class AllyCardUIPool : public CardViewPool<AllyCardUI> {};

} // namespace vyr
