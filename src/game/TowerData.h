#pragma once

#include "game/TowerType.h"

#include <cstdint>

namespace vyr {

// The saved record of a placed tower: the value of the stage record's tower setup (spot name to tower).
// The floor holds it so that stage records can be read without the tower's own header.
struct TowerData {
    static constexpr const char* RecordName = "TowerData";
    // The kind of saves from before active card slots; NONE for every tower made now.
    TowerType typeOld = TowerType::NONE;
    // The active card slot the tower is bound to; -1 until filled.
    std::int32_t typeIndex = -1;
    // The merge level.
    std::int32_t level = 0;
    // The spawn number.
    std::int32_t id = 0;

    template <class V>
    void Visit(V& v) {
        v("typeOld", typeOld);
        v("typeIndex", typeIndex);
        v("level", level);
        v("id", id);
    }
};

} // namespace vyr
