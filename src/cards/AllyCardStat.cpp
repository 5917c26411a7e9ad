/*
 * Turns one boon at a level into a bar's translated label and fill; a value of 25 fills 0.25.
 */
#include "cards/AllyCardStat.h"

#include "cards/BoonDefinition.h"
#include "services/LocalizationChange.h"

namespace vyr {

void AllyCardStat::Handle(const BoonDefinition& skill, int level) {
    const int type = static_cast<int>(skill.boon);
    // Returning here leaves the earlier label and fill in place.
    if (type < 1 || type > 4) {
        return;
    }
    SetLabel(LocalizationChange::Translate(EnumNameOrNumber(skill.boon)));
    SetFill(skill.CalcBoonValue(static_cast<std::uint32_t>(level)) / 100.0f);
}

} // namespace vyr
