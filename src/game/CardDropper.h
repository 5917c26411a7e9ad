#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/DropResult.h"
#include "lib/EnumNames.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vyr {

class CardController;
class GameContext;
struct LootDropTable;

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

        // The copies for a rarity's plain, new and duplicate forms; any other value is logged and
        // gets the common amount.
        int GetDropCount(CardRarity rarity) const;
    };

    // One rolled deal card: its drop and the copies it gives.
    struct CardDropResult {
        static constexpr const char* RecordName = "CardDropResult";
        // Left INVALID: only deals saved by older versions carry their card here.
        vyr::CardID cardID = vyr::CardID::INVALID;
        DropResult dropResult;
        int amount = 0;

        template <class V>
        void Visit(V& v) {
            v("cardID", cardID);
            v("dropResult", dropResult);
            v("amount", amount);
        }
    };

    // Entry i from dropData[i].
    static std::vector<CardDropResult> DropCards(GameContext& game, std::span<const DropData> dropData,
                                                 const DropCount& dropCount, const LootDropTable& dropTable,
                                                 std::span<const vyr::CardID> ignoreIDs);
    static CardDropResult DropByCardID(GameContext& game, const DropData& data, const DropCount& dropCount,
                                       const LootDropTable& dropTable,
                                       std::span<const vyr::CardID> ignoreIDs);
    static CardDropResult DropByRarity(GameContext& game, const DropData& data, const DropCount& dropCount,
                                       const LootDropTable& dropTable,
                                       std::span<const vyr::CardID> ignoreIDs);
    // Plain and new rarities to their duplicate form; anything else is logged and gives
    // Common_Duplicate.
    static CardRarity ToDuplicate(CardRarity rarity);
    // The table pseudo-rarities rolled on the table (the tower-duplicate one in its duplicate form);
    // any other rarity is itself.
    static CardRarity ResolveRarity(CardRarity rarity, const LootDropTable& table);

private:
    static CardDropResult Result(GameContext& game, vyr::CardID id, int copies);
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
