#include "cards/CardOverviewUIController.h"

#include "app/InfoScript.h"
#include "cards/CardUIScript.h"

#include <utility>

namespace vyr {

void CardOverviewUIController::ShowModal(CardUIScript& card, OnSelectCallback onSelect) {
    cardUI = card;
    onSelectCallback = std::move(onSelect);
    InfoPopup::ShowModal(false);
}

void CardOverviewUIController::Close() {
    InfoPopup::Close();
    if (InfoScript* info = InfoUI()) {
        info->OnCloseCardOverview();
    }
}

} // namespace vyr
