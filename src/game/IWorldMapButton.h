#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Transform;
}

namespace vyr {

class FocusScript;

// The top bar's world-map button as the tutorial sees it: what the events-unlocked hint shows at the
// button. WorldMapButton of meta/ derives from it.
class IWorldMapButton : public GameBehaviour {
public:
    engine::Ref<engine::Transform> tutorialHand;
    engine::Ref<FocusScript> focusCircle;
};

} // namespace vyr
