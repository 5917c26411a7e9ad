#include "towers/TowerLocationScript.h"

#include "towers/TowerSpotController.h"

namespace vyr {

void TowerLocationScript::Unlock(bool noAnimation) {
    static_cast<void>(noAnimation);
    isUnlocked = true;
    if (spots) {
        spots->SetUnlockedDirty();
    }
}

} // namespace vyr
