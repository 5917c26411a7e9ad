#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The stage's camera; its screen-format fixes come with the UI pieces.
class StageCamera : public GameBehaviour {
protected:
    void OnInitialize() override;
};

} // namespace vyr
