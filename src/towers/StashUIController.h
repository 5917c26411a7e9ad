#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Transform;
}

namespace vyr {

class BigValue;
class RouletteButtonScript;
class SetTextCore;
class TrashScript;

// The stash bar under the board: the stage money display, the roulette button and the trash. Each stage
// places these at its own anchors when it starts.
class StashUIController : public GameBehaviour {
public:
    engine::Ref<RouletteButtonScript> buttonRoulette;
    // Shown only on stages that use money.
    engine::Ref<SetTextCore> txtMoney;
    engine::Ref<TrashScript> trashcan;
    // Where the red flash of a failed wave plays; the stage moves it to itself.
    engine::Ref<engine::Transform> redflash;
    // Raised with the money's text.
    engine::Event<std::string> onMoneyChanged;
    engine::Event<std::string> onRouletteCostChange;
    engine::Event<int> onRouletteLevelChange;
    // Raised with the text of money just gained.
    engine::Event<std::string> onMoneyGained;
    engine::Event<> onRouletteUpgrade;
    engine::Event<> onStashFull;
    // Raised when offline earnings are paid (visual).
    engine::Event<> onRewardOfflineEarnings;

    // Shows the amount unless it is below 0.
    void UpdateMoney(const BigValue& amount);
    // Shows a gain above 0.
    void ShowMoneyGained(const BigValue& amount);
    void UpgradeRoulette() { onRouletteUpgrade.Invoke(); }
    // A buy found no free stash spot.
    void VisualizeStashFull() { onStashFull.Invoke(); }
    // Shows the buy price unless it is below 0.
    void UpdateRouletteCost(const BigValue& amount);
    // Shows the level unless it is below 0.
    void UpdateRouletteLevel(int level);
    void RewardOfflineEarnings() { onRewardOfflineEarnings.Invoke(); }
    // The trash shows while a tower is dragged or the stash is full.
    void HandleTowerDragState(bool isDraggingTower, bool isStashFull);
    // The buy button follows the money.
    void HandleUpdate() override;

protected:
    // Sets up the buy button.
    void OnInitialize() override;
};

} // namespace vyr
