#pragma once

#include "game/CardRarity.h"

namespace vyr {

// The maxima of one tower kind, against which the screens measure a card's statistics.
class MaxStats {
public:
    static constexpr const char* RecordName = "MaxStats";

    // The rarity's maximum; Common's for Common and every pseudo-rarity.
    float GetDamage(CardRarity rarity) const;
    float GetDotDamage(CardRarity rarity) const;

    template <class V>
    void Visit(V& v) {
        v("damageCommon", damageCommon);
        v("damageRare", damageRare);
        v("damageEpic", damageEpic);
        v("damageLegendary", damageLegendary);
        v("speedMinimum", speedMinimum);
        v("range", range);
        v("splash", splash);
        v("dotDamageCommon", dotDamageCommon);
        v("dotDamageRare", dotDamageRare);
        v("dotDamageEpic", dotDamageEpic);
        v("dotDamageLegendary", dotDamageLegendary);
        v("dotSteps", dotSteps);
        v("dotIntervalMinimum", dotIntervalMinimum);
        v("stun", stun);
        v("slow", slow);
        v("moneyBoost", moneyBoost);
    }

    float damageCommon = 0.0f;
    float damageRare = 0.0f;
    float damageEpic = 0.0f;
    float damageLegendary = 0.0f;
    // The shortest attack interval.
    float speedMinimum = 0.0f;
    float range = 0.0f;
    float splash = 0.0f;
    float dotDamageCommon = 0.0f;
    float dotDamageRare = 0.0f;
    float dotDamageEpic = 0.0f;
    float dotDamageLegendary = 0.0f;
    int dotSteps = 0;
    float dotIntervalMinimum = 0.0f;
    float stun = 0.0f;
    float slow = 0.0f;
    float moneyBoost = 0.0f;
};

} // namespace vyr
