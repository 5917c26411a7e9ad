/*
 * Runs the map from arrival to departure. StartUp waits for the application, then LateStart reads
 * the save, initialises world, UI and camera, selects the current island and starts a pending
 * unlock. After that Update feeds the back key and the first touch into panning, selection or
 * GoToStage. Leaving goes through LoadNewStage, which writes the player's record before the scene
 * load begins. Two flags guard this path: initialized opens selection and departure, and choosing_
 * lets one departure run at a time. The tutorial step is kept in the save, so an interrupted one
 * resumes on the next visit.
 */
#include "meta/WorldMapController.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Physics2D.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IStageController.h"
#include "game/UI_LoadingScreen.h"
#include "game/WorldMapSetup.h"
#include "lib/DevLog.h"
#include "lib/GotoScene.h"
#include "lib/ISaveController.h"
#include "meta/BaseIsland.h"
#include "meta/Island.h"
#include "meta/IslandPopUp.h"
#include "meta/WorldCamera.h"
#include "meta/WorldController.h"
#include "meta/WorldMapTutorialUIController.h"
#include "meta/WorldUIController.h"
#include "services/Analytics.h"

#include <algorithm>

namespace vyr {

namespace {

constexpr const char* SAVE_LastTimeOnline = "lastTimeOnline";
// The island the tutorial points at, whichever island unlocked.
constexpr const char* TutorialIsland = "Island_2";
constexpr float PlayTutorialDelay = 0.25f;
constexpr float CentimetresPerInch = 2.54f;

} // namespace

// ---- start-up ----

void WorldMapController::Awake() {
    // Tap starts this method by name through Invoke, so the two strings must stay the same.
    RegisterInvokable("StartStage2PlayTutorial", &WorldMapController::StartStage2PlayTutorial);
    initialized = false;
}

void WorldMapController::Start() {
    StartCoroutine(StartUp());
}

engine::Routine WorldMapController::StartUp() {
    initialized = false;
    if (!AppContext::HasInstance()) {
        // The second wait dereferences the current context, so it may start only after this one
        // has seen an instance.
        co_await engine::WaitUntil([] { return AppContext::HasInstance(); });
        co_await engine::WaitUntil([] { return AppContext::Current()->Initialized; });
    }
    appController = AppContext::instance;
    // LoadNewStage turns this on when the map leaves for a stage; arriving on the map turns it
    // off.
    appController->SetKeepLoadingScreenUp(false);
    LateStart();
}

vyr::GameSettings* WorldMapController::GameSettings() const {
    return appController ? appController->GameSettings() : nullptr;
}

ISaveController* WorldMapController::saveGame() const {
    return appController ? appController->saveGame.get() : nullptr;
}

ISaveController* WorldMapController::preferences() const {
    return appController ? appController->preferences.get() : nullptr;
}

void WorldMapController::LateStart() {
    appController->SetCurrentScene();
    if (vyr::GameSettings* settings = GameSettings()) {
        settings->lootboxes.UpdateList();
    }
    ISaveController* save = saveGame();
    // The first row whose island is available and not unlocked opens on this visit.
    const WorldMapSetup::IslandSetup* toUnlock = nullptr;
    // The scan reads the stored states before the islands are initialised. An island without a
    // record is judged by a default IslandState.
    if (worldSetup && save != nullptr) {
        for (const WorldMapSetup::IslandSetup& row : worldSetup->islands) {
            const BaseIsland::IslandState island =
                save->GetObject<BaseIsland::IslandState>(row.islandID).value_or(BaseIsland::IslandState{});
            if (island.isAvailable && !island.isUnlocked) {
                toUnlock = &row;
                break;
            }
        }
    }
    // The step is loaded before the three Initialize calls, but its pointer is opened only after
    // them.
    LoadTutorial();
    if (worldController) {
        worldController->Initialize(*this);
    }
    if (worldUIController) {
        worldUIController->Initialize(*this);
    }
    if (worldCamera) {
        worldCamera->Initialize(*this);
    }
    // A stored step before PLAYING starts over at the selection, now that the pointer exists.
    if (currentTutorial == WorldMapTutorialStage::SELECTSTAGE2) {
        StartStage2SelectTutorial();
    }
    // Must come before CurrentIsland, which looks up the stage in playerState. Afterwards
    // playerState holds a value, which the dereferences below and in LoadNewStage rely on.
    ReadPlayerState();
    // Set before the selection below, because SelectIsland returns at once while this is false.
    initialized = true;

    if (Island* current = CurrentIsland()) {
        worldController->ChangeSelection(current);
        // With an unlock pending, the current island becomes the selection without its OnSelected
        // reaction; DelayedPopUp can do that for the new island later.
        if (toUnlock == nullptr) {
            SelectIsland(*current);
        }
        if (worldCamera) {
            worldCamera->MoveToPosition(current->transform(), true);
        }
        if (worldUIController) {
            worldUIController->SetIndicatorTarget(current->arrowSocket ? current->arrowSocket.get()
                                                                       : &current->transform());
        }
    }
    Island* unlocking =
        toUnlock != nullptr && worldController ? worldController->GetIsland(toUnlock->islandID) : nullptr;
    // Without a row to unlock, or without an island object for it, the player's stored stage stays
    // as it is.
    if (unlocking == nullptr) {
        return;
    }
    unlockingIsland = unlocking;
    islandUnlocked_ = unlocking->Name();
    if (worldCamera) {
        worldCamera->MoveToPosition(unlocking->transform(), false);
    }
    // Switched only after the old island was selected and the camera sent there, so the view
    // travels from the old island to the new one. From here on CurrentIsland looks up the
    // unlocking island, while stageLeft_ still holds the earlier stage.
    playerState->currentStage = toUnlock->stageID;
    // Saved at once, so the new stage is kept even if the player quits without choosing one.
    if (save != nullptr) {
        save->SetObject(PlayerController::SAVE_PlayerID, *playerState);
        save->Save();
    }
    if (currentTutorial == WorldMapTutorialStage::PLAYING) {
        StartCoroutine(DelayedPopUp());
    }
}

void WorldMapController::ReadPlayerState() {
    const ISaveController* save = saveGame();
    playerState = save != nullptr
                      ? save->GetObject<PlayerController::PlayerState>(PlayerController::SAVE_PlayerID)
                      : std::nullopt;
    // Without a saved record the map works on a default one, marked dirty.
    if (!playerState) {
        playerState.emplace();
        playerState->save_dirtyState = true;
    }
    // An event stage takes precedence over the normal one. This is read before the correction
    // below, so onStageChosen reports the stage as it was stored.
    stageLeft_ = playerState->eventStage ? *playerState->eventStage : playerState->currentStage;
    // A stage the map does not know would leave selection, the back key and "Play" without an island.
    if (worldSetup && !worldSetup->islands.empty() &&
        worldSetup->GetOrderIDByStage(playerState->currentStage) < 0) {
        DevLog::LogError(this, "[WorldMap] The current stage '" + playerState->currentStage +
                                   "' is not on the map; the first island's stage is taken");
        playerState->currentStage = worldSetup->islands.front().stageID;
    }
}

engine::Routine WorldMapController::DelayedPopUp() {
    // The wait also ends when the island reference becomes empty, which is why it is tested again
    // before use.
    co_await engine::WaitUntil([this] { return !unlockingIsland || unlockingIsland->IsUnlocked(); });
    co_await engine::NextFrame{};
    if (unlockingIsland && worldController) {
        SelectIsland(*unlockingIsland);
        worldController->ChangeSelection(unlockingIsland.get());
    }
}

std::string WorldMapController::CurrentStageID() const {
    if (!playerState) {
        return {};
    }
    // The same fallback as in ReadPlayerState, but it leaves the record untouched; it covers a
    // currentStage changed after that read.
    if (worldSetup && !worldSetup->islands.empty() &&
        worldSetup->GetOrderIDByStage(playerState->currentStage) < 0) {
        return worldSetup->islands.front().stageID;
    }
    return playerState->currentStage;
}

Island* WorldMapController::CurrentIsland() const {
    if (!worldSetup || !worldController) {
        return nullptr;
    }
    // Goes from stage to table row to island object; a miss at either step gives null.
    const WorldMapSetup::IslandSetup* row = worldSetup->GetIslandSetupByStage(CurrentStageID());
    return row != nullptr ? worldController->GetIsland(row->islandID) : nullptr;
}

bool WorldMapController::IsUnlocking() const {
    return unlockingIsland && !unlockingIsland->IsUnlocked();
}

bool WorldMapController::IsBlocked(const BaseIsland& island) const {
    return worldSetup && island.IsBlocked(*worldSetup);
}

// ---- selection and the way out ----

void WorldMapController::SelectIsland(BaseIsland& island) {
    if (!initialized) {
        return;
    }
    if (worldCamera) {
        worldCamera->MoveToPosition(island.transform(), false);
    }
    if (worldController && worldUIController) {
        island.OnSelected(*worldController, *worldUIController);
    }
}

void WorldMapController::ClosePopups() {
    if (!worldUIController) {
        return;
    }
    for (IslandPopUp* popUp : {worldUIController->islandPopUp.get(), worldUIController->islandLocked.get()}) {
        if (popUp != nullptr && popUp->IsVisible()) {
            popUp->Close();
        }
    }
}

void WorldMapController::GoSelectedStage() {
    BaseIsland* selected = worldController ? worldController->currentIsland.get() : nullptr;
    if (selected != nullptr && worldSetup) {
        GoToStage(selected->GetStageID(*worldSetup));
    }
}

void WorldMapController::GoToStage(const std::string& stageID) {
    if (!initialized || stageID.empty()) {
        return;
    }
    // Ended before departure, so the PLAYING step is already set when LoadNewStage saves.
    if (currentTutorial == WorldMapTutorialStage::PLAYSTAGE2) {
        EndStage2PlayTutorial();
    }
    // Held as a Ref copy because the loading screen's callback can use it after this method has
    // returned.
    engine::Ref<BaseIsland> selected = worldController ? worldController->currentIsland : nullptr;
    if (!selected || choosing_ || (goToScene && goToScene->IsLoading())) {
        return;
    }
    // Set before the loading screen is requested: initialized stays true until LoadNewStage runs,
    // so this flag is what stops a second press in between.
    choosing_ = true;
    const vyr::GameSettings* settings = GameSettings();
    if (settings != nullptr && settings->useLoadingScreen && appController) {
        // The scene may be gone by the time the loading screen is up.
        appController->ShowLoadingScreen([self = engine::Ref<WorldMapController>(*this), stageID, selected] {
            if (self) {
                self->LoadNewStage(stageID, selected);
            }
        });
        return;
    }
    LoadNewStage(stageID, selected);
}

void WorldMapController::LoadNewStage(const std::string& stageID, engine::Ref<BaseIsland> island) {
    ISaveController* save = saveGame();
    // An event stage leaves currentStage alone, so the map still knows the player's normal island
    // afterwards. A normal stage clears eventStage, or ReadPlayerState would go on reporting the
    // old event as the stage left.
    if (IStageController::IsEventStageID(stageID)) {
        playerState->eventStage = stageID;
    } else {
        playerState->eventStage.reset();
        playerState->currentStage = stageID;
    }
    if (save != nullptr) {
        save->SetObject(PlayerController::SAVE_PlayerID, *playerState);
        // The visited mark is stored with the island, so the first visit is logged once; event
        // islands are left out.
        if (island && !island->IsEventStage() && !island->state.isVisited) {
            Analytics::LogStageFirstVisit(stageID);
            island->state.isVisited = true;
            save->SetObject(island->Name(), island->state);
        }
        save->WriteTimestamp(SAVE_LastTimeOnline, IGameController::CurrentTime());
        // One Save covers the player's record, the island's state and the timestamp.
        save->Save();
    }
    initialized = false;
    if (appController) {
        appController->SetKeepLoadingScreenUp(true);
    }
    // Listeners run after the save and before the scene load is requested.
    onStageChosen.Invoke(stageLeft_, islandUnlocked_, stageID);
    if (goToScene) {
        goToScene->GotoAsync(MainGameScene);
    }
}

// Reverses the flags and the loading screen hold set on departure. The record saved by
// LoadNewStage is not rolled back, so the chosen stage remains the player's stage.
void WorldMapController::RecoverFromFailedStageLoad() {
    initialized = true;
    choosing_ = false;
    if (appController) {
        appController->SetKeepLoadingScreenUp(false);
        if (appController->loadingScreen) {
            appController->loadingScreen->Close();
        }
    }
}

bool WorldMapController::MoveBackToCurrentIsland() {
    Island* current = CurrentIsland();
    // Also false when there is no current island or no world controller; HandleBackKey then goes
    // on to start a stage.
    if (current == nullptr || !worldController ||
        worldController->currentIsland.get() == static_cast<BaseIsland*>(current)) {
        return false;
    }
    SelectIsland(*current);
    worldController->ChangeSelection(current);
    return true;
}

// ---- input ----

void WorldMapController::LockInput() {
    // HandleTouches ignores touches while locked and would miss the finger lifting, so an open
    // drag is dropped here instead of resuming after the unlock.
    CancelDragging();
    isLocked = true;
}

void WorldMapController::UnlockInput() {
    // A refused request is not remembered; the caller has to ask again once the last unlock has
    // ended.
    if (worldController && worldController->AnyIslandUnlocking()) {
        return;
    }
    isLocked = false;
}

void WorldMapController::CancelDragging() {
    isMoving = false;
    isDragging = false;
    touchLength = 0.0f;
    touchMovement = 0.0f;
    lastTouchPos = {};
}

void WorldMapController::Update() {
    if (!appController) {
        return;
    }
    UpdateInput();
}

void WorldMapController::UpdateInput() {
    HandleBackKey();
    HandleTouches();
}

void WorldMapController::HandleBackKey() {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Ignored during an unlock or a camera move. The touch lock is not consulted here, as it holds
    // back touches only.
    if (events == nullptr || !events->backKeyDown() || !playerState || IsUnlocking() ||
        (worldCamera && worldCamera->IsMoving())) {
        return;
    }
    // The first press returns to the current island; a press made when it is already selected
    // starts its stage.
    if (MoveBackToCurrentIsland()) {
        return;
    }
    if (unlockingIsland && worldSetup) {
        GoToStage(unlockingIsland->GetStageID(*worldSetup));
    } else {
        GoToStage(CurrentStageID());
    }
}

void WorldMapController::HandleTouches() {
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::Touch touch;
    if (isLocked || events == nullptr || !events->GetFirstTouch(touch)) {
        return;
    }
    const engine::Vector3 position{touch.position.x, touch.position.y, 0.0f};
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        // A press on a UI control never sets isDragging, so the later phases of that touch neither
        // pan nor tap.
        if (!events->IsPressOnControl(touch.fingerId)) {
            BeginDrag(position);
        }
        return;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        if (isDragging) {
            Drag(position);
        }
        return;
    case engine::TouchPhase::Ended:
        if (isDragging) {
            EndDrag(position);
        }
        return;
    case engine::TouchPhase::Canceled:
        return;
    }
}

void WorldMapController::BeginDrag(engine::Vector3 position) {
    isDragging = true;
    isMoving = false;
    touchLength = 0.0f;
    touchMovement = 0.0f;
    lastTouchPos = position;
    touchStartPosition = position;
}

void WorldMapController::Drag(engine::Vector3 position) {
    // Counted for moving and resting fingers alike, and before the tutorial exit, so the time
    // limit for a tap also holds while panning is off.
    touchLength += engine::Time::deltaTime();
    if (isTutorial) {
        return;
    }
    // Adds up the path, not the distance from the start: one pixel right and one back make 2,
    // which reaches the default dead zone.
    touchMovement += engine::Vector3::Distance(lastTouchPos, position);
    isMoving = touchMovement >= movementDeadzone;
    const engine::Camera* camera = worldCamera ? worldCamera->activeCamera.get() : nullptr;
    if (isMoving && camera != nullptr && worldController) {
        // Both points are converted before the camera moves, so they share one view. The camera
        // goes against the finger: from world x 5 to 3 the difference is 2, times 0.75 moves it
        // 1.5 to the right.
        const engine::Vector3 before = camera->ScreenToWorldPoint(lastTouchPos);
        const engine::Vector3 now = camera->ScreenToWorldPoint(position);
        const WorldMapBounds& bounds = worldController->worldMapBounds;
        engine::Vector3 moved = worldCamera->position();
        // std::clamp needs left <= right and bottom <= top, so the bounds must have been set or
        // grown; a new WorldMapBounds does not meet this.
        moved.x = std::clamp(moved.x + (before.x - now.x) * movementSpeed, bounds.left, bounds.right);
        moved.y = std::clamp(moved.y + (before.y - now.y) * movementSpeed, bounds.bottom, bounds.top);
        worldCamera->SetPosition(moved);
    }
    lastTouchPos = position;
}

void WorldMapController::EndDrag(engine::Vector3 position) {
    isDragging = false;
    const float dpi = engine::Screen::dpi();
    // Straight distance from start to end, unlike touchMovement, so a short drag that returns to
    // its start can still count as a tap.
    const float travel = engine::Vector3::Distance(position, touchStartPosition);
    // At 320 dpi, 120 pixels are 0.375 inch or about 0.95 cm, still a tap by default; 160 pixels
    // are 1.27 cm, a drag. Without a dpi value the pixel distance is compared as it is.
    const float centimetres = dpi > 0.0f ? travel / dpi * CentimetresPerInch : travel;
    if (touchLength > tapLength || centimetres > dragDistanceTreshold) {
        return;
    }
    // Taps are dropped, not queued, while a pop-up animates or the camera travels.
    if (PopUpsAnimating() || (worldCamera && worldCamera->IsMoving())) {
        return;
    }
    Tap(position);
}

bool WorldMapController::PopUpsAnimating() const {
    if (!worldUIController) {
        return false;
    }
    const IslandPopUp* regular = worldUIController->islandPopUp.get();
    const IslandPopUp* locked = worldUIController->islandLocked.get();
    return (regular != nullptr && regular->IsAnimating()) || (locked != nullptr && locked->IsAnimating());
}

void WorldMapController::Tap(engine::Vector3 position) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !worldController) {
        return;
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint(position);
    // With zero direction and length the ray tests just the tapped point. The loop relies on the
    // hit count staying within the two slots of hitArray.
    const int hits =
        engine::Physics2D::RaycastNonAlloc({world.x, world.y}, engine::Vector2::zero(), hitArray, 0.0f);
    const int islandLayer = engine::LayerMask::NameToLayer(IslandLayer);
    for (int i = 0; i < hits; ++i) {
        // While the play step runs, taps select nothing; the selection step lets them through.
        if (isTutorial && currentTutorial != WorldMapTutorialStage::SELECTSTAGE2) {
            return;
        }
        engine::Collider2D* collider = hitArray[static_cast<std::size_t>(i)].collider;
        BaseIsland* island =
            collider != nullptr ? collider->gameObject().GetComponent<BaseIsland>() : nullptr;
        if (island == nullptr || island == worldController->currentIsland.get()) {
            continue;
        }
        // The layer is tested first because ChangeSelection alters the selection. It also accepts
        // a locked island, which then still gets its OnSelected reaction.
        if (collider->gameObject().layer() == islandLayer && worldController->ChangeSelection(island)) {
            // currentTutorial changes only when the delayed call runs, so isTutorial is what keeps
            // another selection from ending this step twice.
            if (currentTutorial == WorldMapTutorialStage::SELECTSTAGE2 && isTutorial) {
                EndStage2SelectTutorial();
                Invoke("StartStage2PlayTutorial", PlayTutorialDelay);
            }
            SelectIsland(*island);
            engine::Debug::Log("Selected island: " + collider->gameObject().Name());
        }
    }
}

// ---- the tutorial ----

void WorldMapController::LoadTutorial() {
    const ISaveController* save = saveGame();
    if (save == nullptr || !save->HasKey(SAVE_WorldTutorial)) {
        currentTutorial = WorldMapTutorialStage::NONE;
        return;
    }
    const int stored = save->GetInt(SAVE_WorldTutorial, 0);
    switch (static_cast<WorldMapTutorialStage>(stored)) {
    case WorldMapTutorialStage::SELECTSTAGE2:
    // The play step needs the pop-up of a selected island, so a new visit goes back to selecting.
    case WorldMapTutorialStage::PLAYSTAGE2:
        currentTutorial = WorldMapTutorialStage::SELECTSTAGE2;
        return;
    case WorldMapTutorialStage::PLAYING:
        currentTutorial = WorldMapTutorialStage::PLAYING;
        return;
    // An unknown stored number is treated like no tutorial at all.
    default:
        currentTutorial = WorldMapTutorialStage::NONE;
        return;
    }
}

void WorldMapController::StoreTutorial() {
    if (ISaveController* save = saveGame()) {
        save->SetInt(SAVE_WorldTutorial, static_cast<int>(currentTutorial));
    }
}

void WorldMapController::StartStage2SelectTutorial() {
    isTutorial = true;
    currentTutorial = WorldMapTutorialStage::SELECTSTAGE2;
    if (worldUIController && worldUIController->worldMapTutorial && worldController) {
        Island* target = worldController->GetIsland(TutorialIsland);
        // Without the target island the tutorial is opened with null; the step is stored either
        // way.
        worldUIController->worldMapTutorial->Open(target != nullptr ? &target->transform() : nullptr);
    }
    StoreTutorial();
}

void WorldMapController::EndStage2SelectTutorial() {
    // The stored step stays at the selection, so quitting before the delayed play step repeats it
    // on the next visit.
    isTutorial = false;
    if (worldUIController && worldUIController->worldMapTutorial) {
        worldUIController->worldMapTutorial->Close();
    }
}

void WorldMapController::StartStage2PlayTutorial() {
    currentTutorial = WorldMapTutorialStage::PLAYSTAGE2;
    // Blocks panning in Drag and selection in Tap until GoToStage ends the step.
    isTutorial = true;
    if (worldUIController && worldUIController->islandPopUp) {
        worldUIController->islandPopUp->ShowTutorialHand();
    }
    StoreTutorial();
}

void WorldMapController::EndStage2PlayTutorial() {
    isTutorial = false;
    if (worldUIController && worldUIController->islandPopUp) {
        worldUIController->islandPopUp->HideTutorialHand();
    }
    currentTutorial = WorldMapTutorialStage::PLAYING;
    StoreTutorial();
}

} // namespace vyr
