#pragma once

#include "cards/CardID.h"
#include "cards/CardRarity.h"
#include "cards/DropResult.h"
#include "lib/EnumNames.h"

#include <cstdint>
#include <optional>

namespace vyr {

// Rolls the cards of the daily deals.
class CardDropper {
public:
    // A fixed card or a random card of a rarity.
    struct DropData {
        static constexpr const char* RecordName = "DropData";
        enum class Type : std::int32_t { CardID = 0, Rarity = 1 };

        Type dropType = Type::CardID;
        vyr::CardID cardID = vyr::CardID::C_TowerSTC;
        CardRarity cardRarity = CardRarity::Common;

        template <class V>
        void Visit(V& v) {
            v("dropType", dropType);
            v("cardID", cardID);
            v("cardRarity", cardRarity);
        }
    };

    // A rolled daily-deal card: the card, and its drop with the amount it carries (older saves held
    // the bare card only).
    struct CardDropResult {
        static constexpr const char* RecordName = "CardDropResult";
        vyr::CardID cardID = vyr::CardID::INVALID;
        std::optional<DropResult> dropResult;

        template <class V>
        void Visit(V& v) {
            v("cardID", cardID);
            v("dropResult", dropResult);
        }
    };

    // Copies per rarity of a drawn card.
    struct DropCount {
        static constexpr const char* RecordName = "DropCount";
        int amountCommon = 1;
        int amountRare = 1;
        int amountEpic = 1;
        int amountLegendary = 1;

        template <class V>
        void Visit(V& v) {
            v("amountCommon", amountCommon);
            v("amountRare", amountRare);
            v("amountEpic", amountEpic);
            v("amountLegendary", amountLegendary);
        }
    };
};

template <>
struct EnumNames<CardDropper::DropData::Type> {
    static constexpr const char* TypeName = "Type";
    static constexpr EnumName<CardDropper::DropData::Type> Names[] = {
        {CardDropper::DropData::Type::CardID, "CardID"},
        {CardDropper::DropData::Type::Rarity, "Rarity"},
    };
};

} // namespace vyr
