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
    // The card's size in canvas pixels, and its progress bar's width.
    static constexpr float Width = 200.0f;
    static constexpr float Height = 300.0f;
    static constexpr float BarWidth = 180.0f;

    // The opening page's large reveal card is the view this many times over.
    static constexpr float RevealScale = 1.6f;

    static engine::Prefab Make();
    static engine::Prefab MakeReveal();
    // Builds the parts under `root` and binds them to its view.
    static CardUIScript& Build(engine::GameObject& root);
};

} // namespace vyr
