/*
 * Freezes an offer's contents into plain text that can be kept until the purchase is granted.
 * SetFrom copies types and amounts and rolls the lootbox parts at once; Process later hands the
 * stored text to a handler and rolls nothing, so the cards stay as they were.
 */
#include "economy/IAP_Payload.h"

#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/RemoteLootbox.h"
#include "game/RemoteOffer.h"

namespace vyr {

IAP_Payload::IAP_Payload(IGameController& gameController, const std::string& name,
                         const RemoteOffer& remoteOffer) {
    SetFrom(gameController, name, remoteOffer.offer);
}

void IAP_Payload::SetFrom(IGameController& gameController, const std::string& name,
                          const IAPOfferPackData& data) {
    A = data.valueTypeA;
    B = data.valueTypeB;
    amountA = data.amountA;
    amountB = data.amountB;
    // Cleared so that a part that is no lootbox keeps no text from an earlier SetFrom.
    dataA.reset();
    dataB.reset();
    if (data.useLootbox()) {
        dataA = RollBoxes(gameController, name, data.lootboxA.lootbox, amountA);
    }
    if (data.useAnotherLootbox()) {
        dataB = RollBoxes(gameController, name, data.lootboxB.lootbox, amountB);
    }
}

void IAP_Payload::Process(CurrencyAmounts& amounts, const PartHandler& handleOfferPart) const {
    if (!handleOfferPart) {
        return;
    }
    // Both parts are handed over whatever their amount; one without rolled boxes passes an empty
    // text.
    handleOfferPart(amounts, A, amountA, dataA.value_or(std::string()));
    handleOfferPart(amounts, B, amountB, dataB.value_or(std::string()));
}

std::string IAP_Payload::RollBoxes(IGameController& gameController, const std::string& name,
                                   const std::string& box, int count) {
    const LootBoxData& data = gameController.GameSettings().lootboxes;
    const BaseLootboxDefinition* definition = data.FindBox(box);
    const IPlayerController* player = gameController.playerController.context();
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (definition != nullptr) {
            RemoteLootbox rolled;
            rolled.boxType = definition->boxType;
            rolled.name = name;
            // Chosen anew for each box from the player's counts; without a player the default
            // table is used.
            const LootDropTable& table =
                player != nullptr ? data.GetDefaultDroptable(player->GetBoxCount(definition->boxType),
                                                             player->TotalBoxesOpened())
                                  : data.defaultDropTable;
            rolled.drops = definition->OpenUsing(gameController, table);
            text += rolled.ToPayload();
        }
        // Added for an unknown box too, so the line count matches the boxes asked for: a count of
        // 3 then gives three bare newlines.
        text += '\n';
    }
    return text;
}

} // namespace vyr
