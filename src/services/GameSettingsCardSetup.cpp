// The settings' level-up rule for a card definition; it lives with the card definitions.
#include "game/GameSettings.h"
#include "services/CardSetup.h"

namespace vyr {

const CardLevelUpRequirement* GameSettings::GetCardLevelUpRequirement(const CardSetup& definition,
                                                                      int level) const {
    return GetCardLevelUpRequirement(GetCardType(definition.cardID), definition.Rarity(), level);
}

} // namespace vyr
