/*
 * Finds a medium currency pack by its type and prices missing resources in gems. Both queries read
 * only the fields of their own settings record and change nothing. They fail differently: an
 * absent pack is logged and gives null, while an unpriced rarity throws.
 */
#include "game/GameSettingsData.h"

#include "lib/DevLog.h"
#include "lib/TextFormat.h"

#include <algorithm>
#include <stdexcept>

namespace vyr {

const MediumCurrencyPackData*
GameSettingsData::MediumCurrencySettings::TryGetPackData(MediumCurrencyPackType type) const {
    // Scans in list order, so when a type is listed twice the later entry is never returned.
    const auto found = std::find_if(packs.begin(), packs.end(),
                                    [type](const MediumCurrencyPackData& pack) { return pack.type == type; });
    if (found == packs.end()) {
        DevLog::LogError(nullptr, "[Medium Currency] No pack data defined for '{0}'", EnumNameOrNumber(type));
        return nullptr;
    }
    // Points into packs, so the result stays valid only while that vector is neither changed nor
    // destroyed.
    return &*found;
}

int GameSettingsData::ResourceConversionSettings::GetConversionCost(int cardCount, CardRarity cardRarity,
                                                                    int mediumCurrencyCount) const {
    int cost = 0;
    switch (cardRarity) {
    case CardRarity::Common:
        cost = costCardCommon;
        break;
    case CardRarity::Rare:
        cost = costCardRare;
        break;
    case CardRarity::Epic:
        cost = costCardEpic;
        break;
    case CardRarity::Legendary:
        cost = costCardLegendary;
        break;
    default:
        throw std::invalid_argument("Invalid CardRarity value provided: " + EnumNameOrNumber(cardRarity));
    }
    // 32-bit integers wrap as they do.
    const auto u = [](int x) { return static_cast<std::uint32_t>(x); };
    // Signed overflow is undefined in C++, so the sum runs in unsigned arithmetic, which wraps.
    // For example 3 cards at 20 plus 50 currency at 2 gives 60 + 100 = 160.
    return static_cast<int>(u(cardCount) * u(cost) + u(mediumCurrencyCount) * u(costMediumCurrency));
}

void GameSettingsData::ResourceConversionSettings::TestConversionCost(int cardCount, CardRarity cardRarity,
                                                                      int mediumCurrencyCount) const {
    // The cost is worked out before Log runs, so an invalid rarity throws and no line is written.
    DevLog::Log(nullptr, "Cost to obtain {0} {1} cards and {2} medium currency is {3} gems.", cardCount,
                EnumNameOrNumber(cardRarity), mediumCurrencyCount,
                GetConversionCost(cardCount, cardRarity, mediumCurrencyCount));
}

} // namespace vyr
