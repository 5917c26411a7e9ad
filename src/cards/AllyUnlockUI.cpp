#include "cards/AllyUnlockUI.h"

#include "game/CardID.h"

namespace vyr {

void AllyUnlockUI::RequestPage(CardID allyCard) {
    if (IsRequestedOrVisible() || GetCardType(allyCard) != CardType::ALLY) {
        return;
    }
    reward = allyCard;
    InfoPopup::RequestPage();
}

} // namespace vyr
