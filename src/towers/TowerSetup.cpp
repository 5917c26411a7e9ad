/*
 * Answers from the targets list whether a tower may attack a creep kind and how that kind ranks.
 */
#include "towers/TowerSetup.h"

#include <algorithm>

namespace vyr {

bool TowerSetup::AllowedToTarget(TowerType creepResistance) const {
    const bool ground = IsBasicTarget(creepResistance);
    if (targets.empty()) {
        return ground;
    }
    const auto lists = [this](TowerType kind) {
        return std::find(targets.begin(), targets.end(), kind) != targets.end();
    };
    // With NONE alone in the list, ground creeps pass and AIR is refused; with AIR alone it is the
    // reverse.
    return (ground && lists(TowerType::NONE)) || lists(creepResistance);
}

int TowerSetup::GetTargetPriority(TowerType creepResistance) const {
    if (targets.empty()) {
        return 0;
    }
    const auto found = std::find(targets.begin(), targets.end(), creepResistance);
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

} // namespace vyr
