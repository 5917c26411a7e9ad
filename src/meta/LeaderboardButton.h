#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The bottom bar's tournament button: rank and remaining time.
class LeaderboardButton : public GameBehaviour {
public:
    void HandleUpdate() override {}

protected:
    void OnInitialize() override {}
};

} // namespace vyr
