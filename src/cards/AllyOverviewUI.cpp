#include "cards/AllyOverviewUI.h"

#include "app/InfoScript.h"
#include "cards/AllyCardUI.h"

namespace vyr {

void AllyOverviewUI::ShowModal(AllyCardUI& allyCard) {
    card = allyCard;
    InfoPopup::ShowModal(false);
}

void AllyOverviewUI::Close() {
    InfoPopup::Close();
    if (InfoScript* info = InfoUI()) {
        info->OnCloseAllyOverview();
    }
}

} // namespace vyr
