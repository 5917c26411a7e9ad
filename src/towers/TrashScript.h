#pragma once

#include "engine/Event.h"
#include "lib/BigValue.h"
#include "platform/Tweening.h"
#include "towers/TowerLocationScript.h"

#include <string>

namespace engine {
class ParticleSystem;
}

namespace vyr {

// The trash spot of the stash bar, shared by every stage's board; it counts the towers thrown away.
class TrashScript : public TowerLocationScript {
public:
    static constexpr const char* SAVE_TrashCounterName = "TrashcanCounter";

    // Fired with the refund's text when a thrown-away tower paid money.
    engine::Event<std::string> onDestroyTower;
    // Runs while a tower is dragged.
    engine::Ref<engine::ParticleSystem> suctionParticles;
    // The trash's own show and hide tweens (the art settings' TrashDoShow and TrashDoHide), set up with
    // the scene; restarting by identifier alone would restart every tween of that name in the game.
    platform::Tween showTween;
    platform::Tween hideTween;

    // Towers thrown away so far; a change is stored in the preferences.
    int ThrashCounter() const { return _counter; }
    void SetThrashCounter(int counter);
    bool UsedBefore() const { return _counter > 0; }
    void ClearTrashCanHistory();
    // Destroys the tower; on stages that pay for sold towers a share of the tower price comes back.
    void PlaceTower(TowerBase* tower) override;
    TowerSpotType GetSpotType() const override { return TowerSpotType::Trash; }
    // The share of the price, rounded to the nearest whole number (halves to even) below a thousand.
    static BigValue Refund(const BigValue& price, float share);
    // Shows the trash (its show tween) while a tower is dragged or the stash is full, else hides it;
    // the suction runs while a tower is dragged.
    void HandleTowerDragState(bool isDraggingTower, bool isStashFull);
    bool IsShowing() const { return showing_; }
    engine::Event<> onHighlight;
    void Highlight() { onHighlight.Invoke(); }

protected:
    // The trash is never hidden from creation on.
    void Awake() override {}
    // The spot's initialisation, the counter from the preferences, and the trash tucked away.
    void OnInitialize() override;
    // Only the animator follows; the trash holds no premium state and moves no tower.
    void Update() override;

private:
    int _counter = 0;
    bool showing_ = false;
};

} // namespace vyr
