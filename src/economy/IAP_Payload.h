#pragma once

#include "economy/CurrencyAmounts.h"
#include "game/IAPOfferPackData.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace vyr {

class IGameController;
struct RemoteOffer;

// The frozen contents of one offer instance: a lootbox part's boxes are rolled when the offer is made,
// so the player gets the cards that were rolled whenever the purchase is granted.
struct IAP_Payload {
    static constexpr const char* RecordName = "IAP_Payload";
    using PackType = IAPOfferPackData::PackType;
    // Longer texts of a lootbox part are rolled boxes, one a line; shorter ones a box name.
    static constexpr std::size_t PayloadMinimumSize = 180;
    // Grants one part: the amounts collect gems and medium currency; the text is the part's data.
    using PartHandler =
        std::function<void(CurrencyAmounts& amounts, PackType type, int amount, const std::string& data)>;

    PackType A = PackType::Lootbox;
    PackType B = PackType::Lootbox;
    std::optional<std::string> dataA;
    std::optional<std::string> dataB;
    int amountA = 0;
    int amountB = 0;

    // For reading saved records.
    IAP_Payload() = default;
    // Rolls the lootbox parts of the remote offer's pack data; `name` is the offer identity text.
    IAP_Payload(IGameController& gameController, const std::string& name, const RemoteOffer& remoteOffer);

    void SetFrom(IGameController& gameController, const std::string& name, const IAPOfferPackData& data);
    // Part A, then part B, through the handler.
    void Process(CurrencyAmounts& amounts, const PartHandler& handleOfferPart) const;
    // One Base64 RemoteLootbox a line, each line ended by "\n"; an unknown box gives an empty line.
    static std::string RollBoxes(IGameController& gameController, const std::string& name,
                                 const std::string& box, int count);

    template <class V>
    void Visit(V& v) {
        v("A", A);
        v("B", B);
        v("dataA", dataA);
        v("dataB", dataB);
        v("amountA", amountA);
        v("amountB", amountB);
    }
};

} // namespace vyr
