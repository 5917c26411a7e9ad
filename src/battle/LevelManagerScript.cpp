#include "battle/LevelManagerScript.h"

#include "lib/ISaveController.h"
#include "meta/BonusPickupController.h"

namespace vyr {

void LevelManagerScript::OnInitialize() {
    towersBought_ = Preferences().GetInt(SAVE_TowersBought, 0);
    if (bonusPickupController) {
        bonusPickupController->Initialize(*this);
    }
}

} // namespace vyr
