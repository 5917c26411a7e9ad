#pragma once

#include "engine/Color.h"
#include "game/TowerType.h"

namespace vyr {

// The colour of one tower type: an entry of the art settings' tower colours, and the base colour of
// creeps of that resistance (listEnemy).
struct TowerColor {
    static constexpr const char* RecordName = "TowerColor";

    TowerType type = TowerType::NONE;
    engine::Color colourBase = engine::Color::white();

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("colourBase", colourBase);
    }
};

using EnemyVisual = TowerColor;

} // namespace vyr
