#pragma once

#include "towers/TowerModuleCore.h"

namespace vyr {

// The anti-air turret that shows when it is fully charged.
class ModuleLightningTop : public TowerModuleCore {
public:
    engine::DesignerEvent<bool> isFullyCharged;
    void OnTowerFireStateChange(TowerFireState state) override;
};

} // namespace vyr
