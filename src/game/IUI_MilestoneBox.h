#pragma once

#include "game/GameBehaviour.h"

namespace vyr {

// The milestone box as the tutorial sees it: the widget its hand and focus point at. UI_MilestoneBox of
// meta/ derives from it.
class IUI_MilestoneBox : public GameBehaviour {};

} // namespace vyr
