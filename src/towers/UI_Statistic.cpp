/*
 * Fills one statistic row, looking up the title's localization term by statistic type and writing
 * the number beside it.
 */
#include "towers/UI_Statistic.h"

#include "lib/SetTextCore.h"
#include "platform/Localization.h"

namespace vyr {

const std::map<StatisticType, std::string>& UI_Statistic::statisticTitleMapping() {
    // Built once on the first call and kept for the program's life, so the returned reference
    // stays valid.
    static const std::map<StatisticType, std::string> mapping = {
        {StatisticType::Damage, "statImpactDamage"}, {StatisticType::DotDamage, "statDOT"},
        {StatisticType::Speed, "statSpeed"},         {StatisticType::Range, "statRange"},
        {StatisticType::Splash, "statSplash"},       {StatisticType::Stun, "statStun"},
        {StatisticType::Slow, "statSlow"},           {StatisticType::Money, "statMoney"},
    };
    return mapping;
}

void UI_Statistic::Initialize(GameBehaviour& parent, StatisticType type, int value) {
    GameBehaviour::Initialize(parent);
    const auto term = statisticTitleMapping().find(type);
    // A type without a term leaves the title as it was, while the number is still written.
    if (term != statisticTitleMapping().end() && titleText) {
        // A term without a translation is shown as the term itself.
        titleText->SetText(platform::Localization::GetTranslation(term->second).value_or(term->second));
    }
    if (numberText) {
        numberText->SetText(value);
    }
}

} // namespace vyr
