#include "cards/CardComparisonUIController.h"

#include "app/InfoScript.h"
#include "cards/CardState.h"

#include <utility>

namespace vyr {

void CardComparisonUIController::ShowModal(std::shared_ptr<TowerCardState> active,
                                           std::shared_ptr<TowerCardState> comparison) {
    cardActive = std::move(active);
    cardComparison = std::move(comparison);
    InfoPopup::ShowModal(false);
}

void CardComparisonUIController::Close() {
    InfoPopup::Close();
    if (InfoScript* info = InfoUI()) {
        info->CloseCardInspection();
    }
}

} // namespace vyr
