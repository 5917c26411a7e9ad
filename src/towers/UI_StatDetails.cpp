#include "towers/UI_StatDetails.h"

#include "cards/CardState.h"

#include <stdexcept>
#include <utility>

namespace vyr {

void UI_StatDetails::Initialize(GameBehaviour& parent, std::shared_ptr<TowerCardState> towerState) {
    if (!towerState) {
        throw std::invalid_argument("No tower card state provided.");
    }
    state = std::move(towerState);
    InfoPopup::Initialize(parent);
}

} // namespace vyr
