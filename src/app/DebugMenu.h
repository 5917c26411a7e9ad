#pragma once

#include "app/GameBehaviour.h"

namespace vyr {

// The developers' menu hidden in the in-game canvas; its handlers come with the developer tools.
class DebugMenu : public GameBehaviour {
public:
    bool speedUp = false;
    bool testShortTournaments = true;

protected:
    void OnInitialize() override;
};

} // namespace vyr
