#pragma once

#include "app/InfoPopup.h"

#include <memory>

namespace vyr {

class TowerCardState;

// The statistics of a tower card (lazily loaded page).
class UI_StatDetails : public InfoPopup {
public:
    std::shared_ptr<TowerCardState> state;

    using InfoPopup::Initialize;
    // Throws std::invalid_argument "No tower card state provided." without a state.
    virtual void Initialize(GameBehaviour& parent, std::shared_ptr<TowerCardState> towerState);
};

} // namespace vyr
