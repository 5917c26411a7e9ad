/*
 * Holds the tuning of the daily deals: how long a set lasts, which sets of three are possible,
 * which cards to ignore, and how cards are counted, drawn and priced. The records nest, and
 * DailyDealSettings hands its offers and prices to the visitor as whole fields, each with a Visit
 * of its own.
 */
#pragma once

#include "game/CardDropper.h"
#include "game/LootDropTable.h"

#include <vector>

namespace vyr {

// One possible set of three daily deals.
struct DailyDealOffer {
    static constexpr const char* RecordName = "DailyDealOffer";

    CardDropper::DropData card1;
    CardDropper::DropData card2;
    CardDropper::DropData card3;

    template <class V>
    void Visit(V& v) {
        v("card1", card1);
        v("card2", card2);
        v("card3", card3);
    }
};

// Medium-currency price of a deal by rarity.
struct DailyDealPrices {
    static constexpr const char* RecordName = "DailyDealPrices";

    // Only the four plain rarities have a price; a pseudo-rarity has to be resolved to one of them
    // first.
    int common = 10;
    int rare = 50;
    int epic = 200;
    int legendary = 1000;

    template <class V>
    void Visit(V& v) {
        v("common", common);
        v("rare", rare);
        v("epic", epic);
        v("legendary", legendary);
    }
};

struct DailyDealSettings {
    static constexpr const char* RecordName = "DailyDealSettings";

    // Hours one set of deals lasts.
    float refreshTime = 24.0f;
    // Empty until filled, so default settings contain no possible set.
    std::vector<DailyDealOffer> offers;
    std::vector<CardID> ignoreCards;
    CardDropper::DropCount dropCounts;
    LootDropTable dropTable;
    DailyDealPrices prices;

    template <class V>
    void Visit(V& v) {
        v("refreshTime", refreshTime);
        v("offers", offers);
        v("ignoreCards", ignoreCards);
        v("dropCounts", dropCounts);
        v("dropTable", dropTable);
        v("prices", prices);
    }
};

} // namespace vyr
