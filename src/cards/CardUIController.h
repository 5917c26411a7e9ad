#pragma once

#include "battle/PrefabPool.h"
#include "cards/CardUIScript.h"

namespace vyr {

// The pool of card views of the card grids and panels.
class CardUIController : public TargetedPool<CardUIScript> {};

} // namespace vyr
