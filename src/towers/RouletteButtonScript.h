#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

namespace engine {
class Button;
class Image;
class Transform;
} // namespace engine

namespace vyr {

class SetTextCore;

// The stash bar's buy button; each stage places it at its own anchor. It follows the stage money every
// frame: interactable while one tower is affordable (always on a stage without money).
class RouletteButtonScript : public GameBehaviour {
public:
    engine::Ref<engine::Button> button;
    // Full unless the automatic-spawn event stage shows its tower timer in it.
    engine::Ref<engine::Image> fillBarRoulette;
    engine::Ref<SetTextCore> txtTowerCost;
    engine::DesignerEvent<> onActivated;
    engine::DesignerEvent<> onDeactivated;
    // The parent's local scale when the button was made.
    engine::Vector3 startScale = engine::Vector3::one();

    // The parent's world position.
    engine::Vector3 Position() const override;
    void SetPosition(engine::Vector3 position) override;
    // Moves the grandparent to the spot and scales the parent by the spot's own scale.
    void SetTransform(const engine::Transform& rouletteSpot);
    void HandleDragState(bool isDraggingTower) { static_cast<void>(isDraggingTower); }
    void HandleUpdate() override;

protected:
    void Awake() override;
    void OnInitialize() override;
};

} // namespace vyr
