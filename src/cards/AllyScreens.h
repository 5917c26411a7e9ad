#pragma once

#include "engine/Prefab.h"

namespace vyr {

class AllyCardUI;
class AllyOverviewUI;
class AllyUnlockUI;

// The game scene's ally screens: the ally card template (the collection's ally tab, the card inspection and
// both ally pages copy it) and the parts, layout and animations of the ally overview and unlock pages.
class AllyScreens {
public:
    // The card's size in canvas pixels; its boon bars hang below it (shown outside the card mode only).
    static constexpr float Width = 280.0f;
    static constexpr float Height = 340.0f;

    static engine::Prefab ViewTemplate();
    // The pages must exist with their page animators and not be initialised yet; `view` is the template.
    static void FurnishOverview(AllyOverviewUI& page, const AllyCardUI& view);
    static void FurnishUnlock(AllyUnlockUI& page, const AllyCardUI& view);
};

} // namespace vyr
