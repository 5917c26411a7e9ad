#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class BigValue;
class RouletteButtonScript;
class SetTextCore;
class TrashScript;
struct Theme;

// The stash bar under the board: the stage money display, the roulette button, the trash and the
// automatic-merge marker. Each stage places these at its own anchors when it starts.
class StashUIController : public GameBehaviour {
public:
    // Shown while automatic merging is available and switched on.
    engine::Ref<engine::GameObject> autoMergeVisuals;
    engine::Ref<RouletteButtonScript> buttonRoulette;
    // Shown only on stages that use money.
    engine::Ref<SetTextCore> txtMoney;
    engine::Ref<TrashScript> trashcan;
    // Where the red flash of a failed wave plays; the stage moves it to itself.
    engine::Ref<engine::Transform> redflash;
    // The trigger "BuyTower" and the flag "DraggingTower".
    engine::Ref<engine::Animator> animator;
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
    // Raised where a creep reached the end of its path.
    engine::Event<engine::Vector3> onEnemyHitEnd;

    // Every frame: the buy button follows the money, the automatic-merge marker the stage and the
    // switch.
    void HandleUpdate() override;
    // Shows the amount unless it is below 0.
    void UpdateMoney(const BigValue& amount);
    // Shows a gain above 0.
    void ShowMoneyGained(const BigValue& amount);
    void UpgradeRoulette() { onRouletteUpgrade.Invoke(); }
    // A buy found no free stash spot.
    void VisualizeStashFull() { onStashFull.Invoke(); }
    // Shows the buy price unless it is below 0.
    void UpdateRouletteCost(const BigValue& amount);
    // Shows the level unless it is below 0; without one, the card collection's roulette level.
    void UpdateRouletteLevel(int level);
    void UpdateRouletteLevel();
    void RewardOfflineEarnings() { onRewardOfflineEarnings.Invoke(); }
    void VisualizeFailedWave(engine::Vector3 position) { onEnemyHitEnd.Invoke(position); }
    void UnlockRouletteUpgrade();
    // The buy button: while the game runs on a stage, the active stage tries to buy a tower.
    void BuyTower();
    // The trash shows while a tower is dragged or the stash is full.
    void HandleTowerDragState(bool isDraggingTower, bool isStashFull);
    void ApplyTheme(const Theme& theme) { static_cast<void>(theme); }

protected:
    // Initialises the buy button under the bar.
    void OnInitialize() override;
};

} // namespace vyr
