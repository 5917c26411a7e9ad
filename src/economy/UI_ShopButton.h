#pragma once

#include "game/GameBehaviour.h"

namespace vyr {

// The bottom bar's shop button.
class UI_ShopButton : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
