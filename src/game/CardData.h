#pragma once

#include "game/CardID.h"
#include "game/CardType.h"

#include <cstdint>

namespace vyr {

// The saved record of one owned card, kept in the card collection.
struct CardData {
    static constexpr const char* RecordName = "CardData";

    CardType type = CardType::NONE;
    CardID cardID = CardID::INVALID;
    // From 0 for tower, stash and roulette cards; an ally starts at 1.
    int level = 0;
    std::uint32_t available = 0;
    std::uint64_t total = 0;
    int unlockedOnLevel = 0;
    bool newToDeck = false;

    virtual ~CardData() = default;
    virtual bool IsNew() const { return level == 0 && available == 0 && total == 0; }

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("cardID", cardID);
        v("level", level);
        v("available", available);
        v("total", total);
        v("unlockedOnLevel", unlockedOnLevel);
        v("newToDeck", newToDeck);
    }
};

} // namespace vyr
