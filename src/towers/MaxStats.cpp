/*
 * Direct damage and damage over time share one selection routine, so both pick among their four
 * rarity maxima by the same rule.
 */
#include "towers/MaxStats.h"

namespace vyr {

namespace {

float ByRarity(CardRarity rarity, float common, float rare, float epic, float legendary) {
    switch (rarity) {
    case CardRarity::Rare:
        return rare;
    case CardRarity::Epic:
        return epic;
    case CardRarity::Legendary:
        return legendary;
    // Common and any value without a case of its own end here, so a lookup always gets one of the
    // four.
    default:
        return common;
    }
}

} // namespace

float MaxStats::GetDamage(CardRarity rarity) const {
    return ByRarity(rarity, damageCommon, damageRare, damageEpic, damageLegendary);
}

float MaxStats::GetDotDamage(CardRarity rarity) const {
    return ByRarity(rarity, dotDamageCommon, dotDamageRare, dotDamageEpic, dotDamageLegendary);
}

} // namespace vyr
