#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The tutorial overlay of the game screen (focus shapes, the pressing hand, the text).
class UI_Tutorial : public GameBehaviour {
protected:
    void OnInitialize() override {}
};

} // namespace vyr
