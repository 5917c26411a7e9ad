#pragma once

#include "engine/Color.h"
#include "game/TowerType.h"

namespace vyr {

// The base colour of creeps of one resistance.
struct EnemyVisual {
    static constexpr const char* RecordName = "EnemyVisual";

    TowerType type = TowerType::NONE;
    engine::Color colourBase = engine::Color::white();

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("colourBase", colourBase);
    }
};

} // namespace vyr
