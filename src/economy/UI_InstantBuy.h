#pragma once

#include "engine/Ref.h"
#include "game/CardID.h"
#include "game/InfoPopup.h"

#include <functional>

namespace engine {
class Image;
}

namespace vyr {

class SetTextCore;

// Buys the missing copies and medium currency of a card level-up at once for gems (lazily loaded page).
class UI_InstantBuy : public InfoPopup {
public:
    engine::Ref<SetTextCore> gemsText;
    engine::Ref<SetTextCore> oldLevelText;
    engine::Ref<SetTextCore> newLevelText;
    engine::Ref<SetTextCore> cardsRemainingText;
    engine::Ref<SetTextCore> brushRemainingText;
    engine::Ref<SetTextCore> gemsCostText;
    engine::Ref<engine::Image> towerImage;
    CardID cardIDToGive = CardID::INVALID;
    int cardsToGive = 0;
    // Medium currency to give.
    int brushesToGive = 0;
    int gemsCost = 0;
    // Runs once, after a successful buy.
    std::function<void()> onResourcesBought;

    using InfoPopup::Initialize;
    // Stores what is missing and refreshes.
    virtual void Initialize(GameBehaviour& parent, CardID card, int cards, int brushes,
                            std::function<void()> onSuccess);
    // The balance, the card, the two levels, what is missing and its gem price.
    void RefreshUI();
    // The buy button: spends gemsCost, gives what is missing and lets the upgrade go ahead; without the
    // gems the quick shop opens for the price.
    void TryBuyWithGems();
};

} // namespace vyr
