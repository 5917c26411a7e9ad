#include "economy/UI_InstantBuy.h"

#include <utility>

namespace vyr {

void UI_InstantBuy::Initialize(GameBehaviour& parent, CardID card, int cards, int brushes,
                               std::function<void()> onSuccess) {
    InfoPopup::Initialize(parent);
    cardID = card;
    requiredCards = cards;
    requiredBrushes = brushes;
    onSuccessCallback = std::move(onSuccess);
    Refresh();
}

} // namespace vyr
