/*
 * Names the sprites and the colour of armoured creeps and passes them by name to a visitor.
 */
#pragma once

#include "engine/Color.h"

#include <string>

namespace vyr {

// Art of armoured creeps (sprite ids).
struct ArtArmoredEnemy {
    static constexpr const char* RecordName = "ArtArmoredEnemy";

    engine::Color colorArmored = engine::Color::white();
    // Both sprites are paired with a mask of their own, and the ids start empty.
    std::string broken;
    std::string broken_mask;
    std::string armor;
    std::string armor_mask;

    template <class V>
    void Visit(V& v) {
        v("colorArmored", colorArmored);
        v("broken", broken);
        v("broken_mask", broken_mask);
        v("armor", armor);
        v("armor_mask", armor_mask);
    }
};

} // namespace vyr
