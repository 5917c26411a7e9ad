#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace vyr {

// The stage's pointing hand of the tutorial: it shows the move from one point to another.
class DirectedPlacementScript : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;

    // Shows the hand moving from `start` to `end`.
    void Setup(engine::Transform& start, engine::Transform& end) {
        from = start;
        to = end;
        gameObject().SetActive(true);
    }
    void Hide() { gameObject().SetActive(false); }
};

} // namespace vyr
