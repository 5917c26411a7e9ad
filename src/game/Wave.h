#pragma once

#include "game/TowerType.h"

namespace vyr {

// One enemy kind of a wave.
struct Wave {
    static constexpr const char* RecordName = "Wave";

    // The shared plain-creep wave.
    static const Wave NONE;

    // Offered only on stages whose number is at least this.
    int minimumStage = 0;
    // From 1 up, the kind is forced every that many waves.
    int everyXRounds = 0;
    TowerType resistance = TowerType::NONE;
    // Reported as the armoured group in analytics.
    bool isArmored = false;
    bool forcedType = false;

    bool IsArmoredType() const { return resistance == TowerType::AB; }

    template <class V>
    void Visit(V& v) {
        v("minimumStage", minimumStage);
        v("everyXRounds", everyXRounds);
        v("resistance", resistance);
        v("isArmored", isArmored);
        v("forcedType", forcedType);
    }
};

inline const Wave Wave::NONE{};

} // namespace vyr
