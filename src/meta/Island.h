#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/IStageScript.h"
#include "meta/BaseIsland.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace vyr {

class IslandController;
class IslandSpriteRenderer;
struct WorldColourPalette;

// A normal stage's island: locked, unlocking (input locked, the record already unlocked), unlocked,
// selected or not. Its record lives under the object's name, its stage is the table row of that name.
class Island : public BaseIsland {
public:
    // The island's number inside its world (scene data).
    int id = 0;
    // The table row of the island; -1 when the table has none.
    int orderID = -1;
    engine::Ref<engine::Transform> arrowSocket;
    engine::Ref<IslandSpriteRenderer> outline;
    engine::Ref<IslandSpriteRenderer> floor;
    engine::Ref<IslandSpriteRenderer> edge;
    std::vector<engine::Ref<engine::GameObject>> lockedVisuals;
    std::vector<engine::Ref<engine::GameObject>> unlockedVisuals;
    std::vector<engine::Ref<engine::SpriteRenderer>> roads;
    engine::Ref<engine::GameObject> lockSprite;
    // Shown once the island's stage reached its goal.
    engine::Ref<engine::GameObject> splatters;
    engine::Ref<engine::GameObject> chest;
    engine::DesignerEvent<> onUnlock;
    engine::DesignerEvent<> onUnlocked;
    engine::DesignerEvent<> onVisited;
    engine::DesignerEvent<> onSelected;
    engine::DesignerEvent<> onDeselected;
    bool isFirstIsland = false;
    bool isUnlocking = false;
    engine::Ref<IslandController> islandController;

    bool IsUnlocked() const override { return state.isUnlocked && !isUnlocking; }
    bool IsEventStage() const override { return false; }
    // A completed island is blocked unless it is the table's last.
    bool IsBlocked(const WorldMapSetup& table) const override;
    void OnSelected(WorldController& worldController, WorldUIController& worldUIController) override;
    void SetDeselected() override;
    void SetSelected() override;
    std::string GetStageID(const WorldMapSetup& table) const override;

    // The id of the island's world; -1 without one.
    int WorldID() const;
    bool ReachedGoal() const;
    // True when the catalogue has no chest for the island (nothing to claim).
    bool HasClaimedIslandChest() const;

    virtual void LoadState();
    void UnlockIsland();
    void Unlock();
    void SetUnlocked();
    void SetUnlockedVisual();
    void SetVisited();
    void PlayIslandUnlockSound();
    // The locked colours of the world's palette.
    void HandlePalette(const WorldColourPalette& palette);
    // The record of the island's stage (a new one when absent); none for an island off the table.
    std::optional<IStageScript::StageState> LoadStageState() const;

    // What the pop-ups show for it.
    void UpdateUnlockedPopup(WorldUIController& worldUIController);
    void UpdateLockedPopup(WorldController& worldController, WorldUIController& worldUIController);

protected:
    void Awake() override;
    void OnInitialize() override {}

private:
    const WorldMapSetup* Table() const;
    const WorldColourPalette* Palette() const;
    void StoreState();
    void ShowVisuals(bool unlocked);
};

} // namespace vyr
