/*
 * Numbers the kinds of box and lists their names for EnumNames.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The values are set by hand with gaps, so they do not work as array indices. None is 0, so a
// value-initialized LootBoxType matches no enumerator and a field of this type needs an explicit
// default.
enum class LootBoxType : std::int32_t {
    Beginner = 1,
    Intermediate = 2,
    Master = 3,
    Gift = 10,
    Level_up = 20,
    Boss_Defeated = 30,
    Stage_Completed = 40,
    Stage_2 = 50,
    Stage_3 = 51,
    Reimbursement = 100,
    IAP_Payload = 101,
};

template <>
struct EnumNames<LootBoxType> {
    static constexpr const char* TypeName = "LootBoxType";
    static constexpr EnumName<LootBoxType> Names[] = {
        {LootBoxType::Beginner, "Beginner"},
        {LootBoxType::Intermediate, "Intermediate"},
        {LootBoxType::Master, "Master"},
        {LootBoxType::Gift, "Gift"},
        {LootBoxType::Level_up, "Level_up"},
        {LootBoxType::Boss_Defeated, "Boss_Defeated"},
        {LootBoxType::Stage_Completed, "Stage_Completed"},
        {LootBoxType::Stage_2, "Stage_2"},
        {LootBoxType::Stage_3, "Stage_3"},
        {LootBoxType::Reimbursement, "Reimbursement"},
        {LootBoxType::IAP_Payload, "IAP_Payload"},
    };
};

} // namespace vyr
