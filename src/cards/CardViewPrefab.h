#pragma once

#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace vyr {

class CardUIScript;

// The card view template of the card pages: its frame parts, labels and markers, with the view's
// hooks bound to them (labels take the texts, fills the fractions, markers their flags).
class CardViewPrefab {
public:
    static engine::Prefab Make();
    // Builds the parts under `root` and binds them to its view.
    static CardUIScript& Build(engine::GameObject& root);
};

} // namespace vyr
