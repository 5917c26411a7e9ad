#include "battle/LevelManagerScript.h"

#include "lib/ISaveController.h"

namespace vyr {

void LevelManagerScript::OnInitialize() {
    towersBought_ = Preferences().GetInt(SAVE_TowersBought, 0);
}

} // namespace vyr
