/*
 * Passes the fire state to the base module first, then raises true for Ready and false for any
 * other state.
 */
#include "towers/ModuleLightningTop.h"

namespace vyr {

void ModuleLightningTop::OnTowerFireStateChange(TowerFireState state) {
    TowerModuleCore::OnTowerFireStateChange(state);
    isFullyCharged.Invoke(state == TowerFireState::Ready);
}

} // namespace vyr
