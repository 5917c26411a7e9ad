/*
 * Maps a gem pack id to the number of gems it grants, read from six fields that Visit exposes for
 * loading and tuning.
 */
#pragma once

#include "game/IAP_GemPackID.h"

namespace vyr {

// Gems per gem pack.
struct IAPPackData {
    static constexpr const char* RecordName = "IAPPackData";

    // All amounts start at 0, so a pack that was never filled in gives the same result as an
    // unknown id, and callers cannot tell the two apart.
    int valuePackSmall = 0;
    int valuePackMedium = 0;
    int valuePackLarge = 0;
    int valuePackHuge = 0;
    int valuePackMega = 0;
    int valuePackGiga = 0;

    // 0 for INVALID and any other value.
    int GetValue(IAP_GemPackID id) const {
        switch (id) {
        case IAP_GemPackID::Small:
            return valuePackSmall;
        case IAP_GemPackID::Medium:
            return valuePackMedium;
        case IAP_GemPackID::Large:
            return valuePackLarge;
        case IAP_GemPackID::Huge:
            return valuePackHuge;
        case IAP_GemPackID::Mega:
            return valuePackMega;
        case IAP_GemPackID::Giga:
            return valuePackGiga;
        default:
            return 0;
        }
    }

    template <class V>
    void Visit(V& v) {
        // A new pack size needs a field, a case in GetValue and an entry here.
        v("valuePackSmall", valuePackSmall);
        v("valuePackMedium", valuePackMedium);
        v("valuePackLarge", valuePackLarge);
        v("valuePackHuge", valuePackHuge);
        v("valuePackMega", valuePackMega);
        v("valuePackGiga", valuePackGiga);
    }
};

} // namespace vyr
