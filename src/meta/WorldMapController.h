#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "engine/RaycastHit2D.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/AppContext.h"
#include "meta/PlayerController.h"
#include "meta/WorldMapTutorialStage.h"

#include <array>
#include <optional>
#include <string>

namespace vyr {

class AppController;
class BaseIsland;
class GameSettings;
class GotoScene;
class ISaveController;
class Island;
class WorldArtSettings;
class WorldCamera;
class WorldController;
class WorldMapSetup;
class WorldUIController;

// The root of the "WorldMap" scene. It waits for the application controller, builds the island
// hierarchy, makes a newly available island the player's current stage and plays its unlock, pans on
// drags and selects on taps (through the event system's first touch), runs the two-step tutorial of the
// first second island, and loads "MainGame" with the chosen stage. Not initialised → waiting → initialised
// → leaving (a stage was chosen); selection and stage changes are refused outside the initialised state.
class WorldMapController : public engine::MonoBehaviour {
public:
    static constexpr const char* SAVE_WorldTutorial = "WorldTutorialStage";
    static constexpr const char* IslandLayer = "Island";
    static constexpr const char* MainGameScene = "MainGame";

    engine::Ref<WorldController> worldController;
    engine::Ref<WorldArtSettings> worldArtSettings;
    engine::Ref<WorldUIController> worldUIController;
    engine::Ref<GotoScene> goToScene;
    engine::Ref<WorldMapSetup> worldSetup;
    engine::Ref<WorldCamera> worldCamera;
    ContextRef<AppController, AppContext> appController;
    // The map's own copy of the player's record.
    std::optional<PlayerController::PlayerState> playerState;
    bool initialized = false;
    engine::Ref<BaseIsland> unlockingIsland;
    // A tap: at most this far (centimetres) and this long (seconds); a drag pans after the dead zone
    // (pixels), the camera going the finger's world travel times the speed.
    float dragDistanceTreshold = 1.0f;
    float tapLength = 0.75f;
    float movementDeadzone = 2.0f;
    float movementSpeed = 0.75f;
    std::array<engine::RaycastHit2D, 2> hitArray{};
    bool isDragging = false;
    bool isMoving = false;
    engine::Vector3 touchStartPosition;
    float touchLength = 0.0f;
    float touchMovement = 0.0f;
    engine::Vector3 lastTouchPos;
    bool isLocked = false;
    bool isTutorial = false;
    WorldMapTutorialStage currentTutorial = WorldMapTutorialStage::NONE;

    // Heard when the map leaves for a stage: the stage the visit came from, the island it unlocked (empty
    // for none) and the stage chosen.
    engine::Event<const std::string&, const std::string&, const std::string&> onStageChosen;

    vyr::GameSettings* GameSettings() const;
    ISaveController* saveGame() const;
    ISaveController* preferences() const;
    bool IsUnlocking() const;
    int EventsPlayed() const { return playerState ? static_cast<int>(playerState->eventsPlayed) : 1; }
    int WaveOneBased() const { return playerState ? playerState->wave + 1 : -888; }
    bool IsLocked() const { return isLocked; }
    bool IsTutorial() const { return isTutorial; }
    WorldMapTutorialStage CurrentTutorial() const { return currentTutorial; }
    // A stage was chosen and the map is on its way out.
    bool IsLeaving() const { return choosing_; }

    void SelectIsland(BaseIsland& island);
    void ClosePopups();
    // The play button.
    void GoSelectedStage();
    void GoToStage(const std::string& stageID);
    // Selects the current island when another one is selected; false when it already is the selection.
    bool MoveBackToCurrentIsland();
    bool IsBlocked(const BaseIsland& island) const;
    void LockInput();
    // Input stays locked while any island still unlocks.
    void UnlockInput();
    void CancelDragging();
    void StartStage2SelectTutorial();
    void EndStage2SelectTutorial();
    void StartStage2PlayTutorial();
    void EndStage2PlayTutorial();
    // The back key, then touches.
    void UpdateInput();
    // After a failed choice: the map takes input again and the loading screen goes down.
    void RecoverFromFailedStageLoad();
    // The island of the player's current stage; none when no island object carries it.
    Island* CurrentIsland() const;
    // The player's stage; the table's first when the stored one is not on the map.
    std::string CurrentStageID() const;

protected:
    void Awake() override;
    // Starts after every object of the scene woke.
    void Start() override;
    void Update() override;

private:
    engine::Routine StartUp();
    void LateStart();
    void LoadTutorial();
    void StoreTutorial();
    void ReadPlayerState();
    // The unlocking island's pop-up, once its unlock ended.
    engine::Routine DelayedPopUp();
    void LoadNewStage(const std::string& stageID, engine::Ref<BaseIsland> island);
    void HandleBackKey();
    void HandleTouches();
    void BeginDrag(engine::Vector3 position);
    void Drag(engine::Vector3 position);
    void EndDrag(engine::Vector3 position);
    void Tap(engine::Vector3 position);
    bool PopUpsAnimating() const;

    std::string stageLeft_;
    std::string islandUnlocked_;
    bool choosing_ = false;
};

} // namespace vyr
