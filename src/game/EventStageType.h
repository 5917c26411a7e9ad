/*
 * Numbers four boss stages and pairs each with a text name through an EnumNames specialisation.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The event-stage types a tournament can name (EventStageCore::EventStageType).
enum class EventStageType : std::int32_t {
    // Numbering starts at 1, so a zeroed value matches no enumerator.
    BossAutoSpawn_1_YingYang = 1,
    BossAutoSpawn_2_Chicken = 2,
    BossAutoSpawn_3_Tree = 3,
    BossAutoSpawn_4_Skull = 4,
};

template <>
struct EnumNames<EventStageType> {
    static constexpr const char* TypeName = "EventStageType";
    // A new enumerator needs its own row, as nothing ties this table to the enum.
    static constexpr EnumName<EventStageType> Names[] = {
        {EventStageType::BossAutoSpawn_1_YingYang, "BossAutoSpawn_1_YingYang"},
        {EventStageType::BossAutoSpawn_2_Chicken, "BossAutoSpawn_2_Chicken"},
        {EventStageType::BossAutoSpawn_3_Tree, "BossAutoSpawn_3_Tree"},
        {EventStageType::BossAutoSpawn_4_Skull, "BossAutoSpawn_4_Skull"},
    };
};

} // namespace vyr
