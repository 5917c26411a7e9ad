#pragma once

#include "game/LootBoxType.h"
#include "lib/BigValue.h"

namespace vyr {

// The gem price of one kind of box.
struct LootboxCost {
    static constexpr const char* RecordName = "LootboxCost";

    LootBoxType type = LootBoxType::Beginner;
    BigValue cost;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("cost", cost);
    }
};

} // namespace vyr
