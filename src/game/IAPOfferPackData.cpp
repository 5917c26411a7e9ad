/*
 * Sums the gems in an offer and builds its short text from the two parts.
 */
#include "game/IAPOfferPackData.h"

namespace vyr {

namespace {

std::string PartText(IAPOfferPackData::PackType type, int amount, const IAPOfferPackData::LootboxDrop& box) {
    // A lootbox is named by its box, other parts by their type; box is ignored for those.
    if (type == IAPOfferPackData::PackType::Lootbox) {
        return std::to_string(amount) + "x " + box.lootbox;
    }
    return std::to_string(amount) + " " + EnumNameOrNumber(type);
}

} // namespace

int IAPOfferPackData::GetGemValue() const {
    // Both parts may count: 300 and 200 gems give 500, no gem part gives 0.
    int gems = 0;
    if (valueTypeA == PackType::Gems) {
        gems += amountA;
    }
    if (valueTypeB == PackType::Gems) {
        gems += amountB;
    }
    return gems;
}

std::string IAPOfferPackData::ShortDescription() const {
    return PartText(valueTypeA, amountA, lootboxA) + " + " + PartText(valueTypeB, amountB, lootboxB);
}

} // namespace vyr
