#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"

namespace vyr {

// The border of the stash area; it flashes when a buy finds the stash full.
class StashBorderScript : public GameBehaviour {
public:
    engine::Event<> onStashFull;
    void VisualizeStashFull() { onStashFull.Invoke(); }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
