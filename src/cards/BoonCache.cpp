/*
 * Adds each boon's share to the multiplier of its tower family.
 */
#include "cards/BoonCache.h"

namespace vyr {

void BoonCache::HandleBoonAddition(BoonType type, float value) {
    switch (type) {
    case BoonType::DamageBoost_STC:
        // Shares add up instead of compounding: 0.1 and 0.2 on the initial 1 give 1.3.
        damage_STC += value;
        break;
    case BoonType::DamageBoost_Poison:
        damage_Poison += value;
        break;
    case BoonType::DamageBoost_Freeze:
        damage_Freeze += value;
        break;
    case BoonType::DamageBoost_Splash:
        damage_Splash += value;
        break;
    case BoonType::None:
        break;
    }
}

} // namespace vyr
