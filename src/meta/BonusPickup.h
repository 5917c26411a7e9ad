#pragma once

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

namespace engine {
class Animator;
} // namespace engine

namespace vyr {

class BonusPickupController;

// A tappable bag on the battlefield; shown while its object is active.
class BonusPickup : public GameBehaviour {
public:
    static constexpr const char* ShowParameter = "Show";

    engine::Ref<engine::Animator> animator;
    std::string showParameter = ShowParameter;
    engine::Ref<BonusPickupController> controller;

    BonusPickup();

    // The parent must be the bags' controller.
    void Initialize(GameBehaviour& parent) override;
    bool Shown() const;
    // Nothing when already shown; else shows the bag at the position, its animation from the start.
    void ShowAt(engine::Vector3 position);
    // Starts the hide animation; its end deactivates the bag.
    void Close();
    void OnHideComplete();
    // A finger on the bag (the touch handling's "Interact").
    void Interact();

protected:
    void OnInitialize() override {}
    // The bags' game time (the controller's clock): it stands still while a page holds the game.
    double GameTimeNow() const;
    virtual void OnShown() {}
    virtual void OnTapped() {}
};

} // namespace vyr
