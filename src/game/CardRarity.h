/*
 * Gives each rarity and pseudo-rarity a fixed number and a text name. The numbers are not
 * contiguous, so they cannot serve as indexes into the name table. An enumerator added to the enum
 * needs its own entry in that table, because nothing here ties the two lists together.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The four rarities, and the pseudo-rarities a drop request may name instead.
enum class CardRarity : std::int32_t {
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    // The _New values are the plain rarity plus 1336: Rare is 2, so Rare_New is 1338.
    Common_New = 1337,
    Rare_New = 1338,
    Epic_New = 1339,
    Legendary_New = 1340,
    // The _Duplicate values are the plain rarity plus 3332: Epic is 3, so Epic_Duplicate is 3335.
    Common_Duplicate = 3333,
    Rare_Duplicate = 3334,
    Epic_Duplicate = 3335,
    Legendary_Duplicate = 3336,
    // Outside the run 3333 to 3336, so a range test on that run misses it.
    Legendary_NewOrDuplicate = 3343,
    DropTable_Tower_Duplicate = 4000,
    Ally = 6000,
    All = 9998,
    DropTable = 9999,
};

template <>
struct EnumNames<CardRarity> {
    static constexpr const char* TypeName = "CardRarity";
    static constexpr EnumName<CardRarity> Names[] = {
        {CardRarity::Common, "Common"},
        {CardRarity::Rare, "Rare"},
        {CardRarity::Epic, "Epic"},
        {CardRarity::Legendary, "Legendary"},
        {CardRarity::Common_New, "Common_New"},
        {CardRarity::Rare_New, "Rare_New"},
        {CardRarity::Epic_New, "Epic_New"},
        {CardRarity::Legendary_New, "Legendary_New"},
        {CardRarity::Common_Duplicate, "Common_Duplicate"},
        {CardRarity::Rare_Duplicate, "Rare_Duplicate"},
        {CardRarity::Epic_Duplicate, "Epic_Duplicate"},
        {CardRarity::Legendary_Duplicate, "Legendary_Duplicate"},
        {CardRarity::Legendary_NewOrDuplicate, "Legendary_NewOrDuplicate"},
        {CardRarity::DropTable_Tower_Duplicate, "DropTable_Tower_Duplicate"},
        {CardRarity::Ally, "Ally"},
        {CardRarity::All, "All"},
        {CardRarity::DropTable, "DropTable"},
    };
};

} // namespace vyr
