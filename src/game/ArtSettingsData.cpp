/*
 * Makes the choices that depend on the art values: the sprite of a gem pack, and the sprite and
 * sorting order of a collection tab.
 */
#include "game/ArtSettingsData.h"

namespace vyr {

const std::string* ArtSettingsData::IAPSettings::GetIAPSprite(IAP_GemPackID id) const {
    switch (id) {
    case IAP_GemPackID::Small:
        // The pointer leads to a member of this record, so it must not be kept longer than the
        // record lives.
        return &gemsSmall;
    case IAP_GemPackID::Medium:
        return &gemsMedium;
    case IAP_GemPackID::Large:
        return &gemsLarge;
    case IAP_GemPackID::Huge:
        return &gemsHuge;
    case IAP_GemPackID::Mega:
        return &gemsMega;
    case IAP_GemPackID::Giga:
        return &gemsGiga;
    default:
        return nullptr;
    }
}

bool ArtSettingsData::CollectionScreen::SetTab(CollectionTabs tab, float scroll,
                                               std::string& tabSprite) const {
    const TabSwaps* swaps = nullptr;
    switch (tab) {
    case CollectionTabs::Cards:
        swaps = &cards;
        break;
    case CollectionTabs::Allies:
        swaps = &allies;
        break;
    default:
        // The result is false here too, so it does not tell an unknown tab from a known one that
        // is not floating.
        return false;
    }
    const bool floating = scroll <= swapAt;
    tabSprite = swaps->Set(floating);
    return floating;
}

int ArtSettingsData::CollectionScreen::GetTabSortOrder(bool isOn, bool isFloating) const {
    if (isFloating && sortFloat > 0) {
        return sortFloat;
    }
    return isOn ? sortFront : sortBack;
}

} // namespace vyr
