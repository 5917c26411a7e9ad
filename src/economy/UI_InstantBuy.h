#pragma once

#include "game/CardID.h"
#include "game/InfoPopup.h"

#include <functional>

namespace vyr {

// Buys the missing copies and medium currency of a card level-up at once (lazily loaded page).
class UI_InstantBuy : public InfoPopup {
public:
    CardID cardID = CardID::INVALID;
    int requiredCards = 0;
    int requiredBrushes = 0;
    std::function<void()> onSuccessCallback;

    using InfoPopup::Initialize;
    virtual void Initialize(GameBehaviour& parent, CardID card, int cards, int brushes,
                            std::function<void()> onSuccess);

protected:
    virtual void Refresh() {}
};

} // namespace vyr
