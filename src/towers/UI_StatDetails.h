#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <memory>

namespace engine {
class Transform;
}

namespace vyr {

class SetTextCore;
class TowerCardState;
class UI_Statistic;

// The statistics of a tower card (lazily loaded page): its damage per second and one row per statistic
// the card has, on the screens' display scale.
class UI_StatDetails : public InfoPopup {
public:
    engine::Ref<UI_Statistic> statPrefab;
    engine::Ref<SetTextCore> dpsText;
    engine::Ref<engine::Transform> statsParent;
    std::shared_ptr<TowerCardState> state;

    // Does nothing: the page needs a card.
    void Initialize(GameBehaviour& parent) override;
    // Throws std::invalid_argument "No tower card state provided." without a state.
    virtual void Initialize(GameBehaviour& parent, std::shared_ptr<TowerCardState> towerState);

private:
    void FillRows();
};

} // namespace vyr
