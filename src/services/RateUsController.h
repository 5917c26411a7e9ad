#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// Asks for a rating; it registers itself with the game controller when created.
class RateUsController : public GameBehaviour {
protected:
    void Awake() override;
    void OnInitialize() override {}
};

} // namespace vyr
