#pragma once

#include "battle/StageBalance.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/BaseStageState.h"
#include "game/GameBehaviour.h"
#include "game/IStageScript.h"
#include "lib/ISaveController.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace vyr {

class PathListScript;
class StageBalanceController;
class StashUIController;
class TowerCardState;
class TowerLocationScript;
class TowerSpotController;

// Base of every stage: its board, paths, stash-bar anchors and balance, and the record it saves under
// its object's name. OnInitialize sets them up in a fixed order (balance, record, board, paths, stash
// bar, the variant's own steps, towers below the roulette level); the variants fill the abstract steps.
class BaseStage : public GameBehaviour, public IStageScript {
public:
    // The first is the path creeps walk.
    std::vector<engine::Ref<PathListScript>> pathList;
    // Where the stash bar puts its buy button, its money text and its trash can.
    engine::Ref<engine::Transform> positionRoulette;
    engine::Ref<engine::Transform> positionMoney;
    engine::Ref<engine::Transform> positionTrash;
    engine::Ref<StageBalanceController> balanceController;
    // Only drawn; entries may be empty.
    std::vector<engine::Ref<PathListScript>> visualPaths;
    std::vector<engine::Ref<engine::SpriteRenderer>> visualPathSprites;
    // The balance chosen at initialisation.
    std::optional<StageBalance> currentBalance;
    engine::Ref<StashUIController> stashUI;
    // The saved tower setup is on the board; until then tower-setup saves are refused.
    bool loadedTowers = false;
    // The record as loaded or created; the variant owns it.
    BaseStageState* baseState = nullptr;

    // The stage object's name, also the key of its record.
    const std::string& StageName() const override { return Name(); }
    PathListScript* CurrentPath() const override;
    // The board places towers waiting for a spot, then the tower queue is served.
    void HandleUpdate() override;
    // Each path back to its own colour, the path sprites to the dark theme's.
    void ResetPathColor() override;
    void SetPathColor(const engine::Color& pathColorOverride) override;
    engine::Coroutine StartCoroutine(engine::Routine routine) final {
        return engine::MonoBehaviour::StartCoroutine(std::move(routine));
    }
    // Refused with a warning until the saved towers are on the board.
    void SaveTowerSetup();
    void LoadTowerSetup();

    // A random equipped card into a free stash spot, queued while the stash is full.
    void SpawnOrQueueTower() override;
    // Throws std::invalid_argument without a card.
    void SpawnOrQueueTower(std::shared_ptr<TowerCardState> towerCard);
    // The tower pool makes the card's tower on the spot at the roulette level.
    void SpawnTower(std::shared_ptr<TowerCardState> towerCard, TowerLocationScript& towerLocation,
                    int towerID);

    virtual void SetRouletteLevel(int level) = 0;
    // Stores the record under the id in the save game.
    virtual void SaveState(const std::string& id) = 0;

protected:
    void OnInitialize() override;
    virtual void OnInitializeStageSpecific() = 0;
    virtual BaseStageState* TryLoadState(const std::string& stageName) = 0;
    virtual BaseStageState* CreateNewState() = 0;
    virtual void InitializeTowerSpots() = 0;
    virtual void InitializeStashUIStageTypeSpecific() = 0;
    virtual void LoadTowerSetupStageTypeSpecific() = 0;
    // Queued towers go into free stash spots, oldest first.
    virtual void CheckTowerQueue();
    // A uniformly drawn free stash spot; null when the stash is full.
    TowerLocationScript* RandomFreeStashSpot() const;
    // The level manager's next tower id; the count rises by one.
    int NextTowerID() const;

private:
    // Every present path of pathList, then of visualPaths.
    template <class Action>
    void ForEachPath(Action action) const;
    void InitializeBalance();
    void InitializeState();
    void InitializeBoard();
    void InitializePaths();
    void PlacePathEndParticle() const;
    void InitializeStashUI();
    void RaiseTowersToRouletteLevel();
};

} // namespace vyr
