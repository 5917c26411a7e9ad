/*
 * Decides whether a remote offer may be used, checking its product, its duration and then its
 * boxes. The first failed check logs its reason through Reject and ends the run.
 */
#include "game/RemoteOffer.h"

#include "game/LootBoxData.h"
#include "lib/DevLog.h"

#include <array>
#include <string_view>

namespace vyr {

namespace {

// Returns false in every case, so a check can log and fail in one statement.
bool Reject(const RemoteOffer& offer, const std::string& why) {
    DevLog::LogWarning(nullptr, "[TimeLineIAP] offer " + std::to_string(offer.ID) + " " + why);
    return false;
}

} // namespace

bool RemoteOffer::IsTimelineProduct(const std::string& storeID) {
    // The match is exact and case-sensitive, so "a_offer_1" is refused.
    constexpr std::array<std::string_view, 4> products = {"A_Offer_1", "B_Offer_1", "C_Offer_1", "D_Offer_1"};
    for (std::string_view product : products) {
        if (storeID == product) {
            return true;
        }
    }
    return false;
}

bool RemoteOffer::SanityCheck(const LootBoxData* boxes) const {
    if (storeID.empty()) {
        return Reject(*this, "has no storeID");
    }
    if (!IsTimelineProduct(storeID)) {
        return Reject(*this, "is sold under " + storeID + ", whose confirmations never reach the timeline");
    }
    if (offer.hours <= 0) {
        return Reject(*this, "has no positive hours");
    }
    if (boxes != nullptr) {
        // Each part's flag is paired with a pointer to its box name; a part that is not a lootbox
        // is skipped, whatever name it holds.
        for (const auto& [isLootbox, box] : {std::pair{offer.useLootbox(), &offer.lootboxA.lootbox},
                                             std::pair{offer.useAnotherLootbox(), &offer.lootboxB.lootbox}}) {
            if (isLootbox && boxes->FindBox(*box) == nullptr) {
                return Reject(*this, "names the unknown box '" + *box + "'");
            }
        }
    }
    return true;
}

} // namespace vyr
