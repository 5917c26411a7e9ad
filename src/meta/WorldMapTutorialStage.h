#pragma once

#include "lib/EnumNames.h"

namespace vyr {

// The world map's two-step tutorial; stored as its number under "WorldTutorialStage".
enum class WorldMapTutorialStage : int { NONE = 0, SELECTSTAGE2 = 1, PLAYSTAGE2 = 2, PLAYING = 3 };

template <>
struct EnumNames<WorldMapTutorialStage> {
    static constexpr const char* TypeName = "WorldMapTutorialStage";
    static constexpr EnumName<WorldMapTutorialStage> Names[] = {
        {WorldMapTutorialStage::NONE, "NONE"},
        {WorldMapTutorialStage::SELECTSTAGE2, "SELECTSTAGE2"},
        {WorldMapTutorialStage::PLAYSTAGE2, "PLAYSTAGE2"},
        {WorldMapTutorialStage::PLAYING, "PLAYING"}};
};

} // namespace vyr
