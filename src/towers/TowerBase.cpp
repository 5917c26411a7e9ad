#include "towers/TowerBase.h"

#include "cards/CardState.h"

namespace vyr {

TowerType TowerBase::Type() const {
    return card ? card->towerType : TowerType::NONE;
}

} // namespace vyr
