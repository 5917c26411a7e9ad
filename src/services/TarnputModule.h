#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace vyr {

class GameController;

// The input module: passes touches and mouse buttons on to the interface, except while the game's
// interaction blocker holds a block.
class TarnputModule : public engine::MonoBehaviour {
public:
    void Initialize(GameController& gameController);
    // Asked for every pointer event: while false, no press and no release goes through.
    bool PassesPointerEvents() const;

private:
    engine::Ref<GameController> gameController_;
};

} // namespace vyr
