#pragma once

#include "battle/PrefabPool.h"
#include "cards/AllyCardUI.h"

namespace vyr {

// The pool of ally card views.
class AllyCardUIPool : public TargetedPool<AllyCardUI> {};

} // namespace vyr
