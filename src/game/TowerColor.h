#pragma once

#include "engine/Color.h"
#include "game/TowerType.h"

namespace vyr {

// One entry of the art settings' tower colours.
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

} // namespace vyr
