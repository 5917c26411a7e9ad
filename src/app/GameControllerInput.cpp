// Tower input (pick-up, drag, drop) and the automatic-merge loop.
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/Physics2D.h"
#include "game/GameSettings.h"
#include "towers/AutoMergeController.h"
#include "towers/StashBorderScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/TutorialController.h"

#include <limits>

namespace vyr {

namespace {

// Turns touches into tower drags and runs the repeating automatic merge. UpdateInput handles the
// back key first, then HandlePress reads the first touch and starts, moves, drops or cancels a
// drag. The drag's state is objectBeingDragged together with isDragging. A pick-up takes the
// nearest tower within distanceTouchSnap, and a drop applies the same limit from the tower's last
// position to the trash and the unlocked spots, while tutorial steps can narrow both choices.
// Automatic merging is a coroutine that isAutoMerging keeps single; tower changes start it and it
// ends once AutoMergeAvailable turns false.
bool IsBusyMerging(const TowerBase& tower) {
    return tower.isMerging || tower.isMergingInto;
}

// The merge steps during which a running merge holds the input back.
bool IsMergeStep(TutorialStage step) {
    switch (step) {
    case TutorialStage::MERGE:
    case TutorialStage::NEWMERGE1:
    case TutorialStage::NEWMERGE2:
    case TutorialStage::NEWMERGE3:
    case TutorialStage::MERGE2:
    case TutorialStage::MERGE3:
    case TutorialStage::NEWMERGE4:
    case TutorialStage::NEWMERGE5:
    case TutorialStage::NEWMERGE6:
    case TutorialStage::NEWMERGE7:
        return true;
    default:
        return false;
    }
}

// Climbs from the hit object through its parents, because the collider may sit on a child of the
// tower. The nearest tower on the way up wins, and null means the object belongs to none.
TowerBase* TowerOf(engine::GameObject& object) {
    for (engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (auto* tower = t->gameObject().GetComponent<TowerBase>()) {
            return tower;
        }
    }
    return nullptr;
}

// Leaves z out, so a difference in depth never puts a spot out of reach: (0, 0, 0) and (3, 4, 10)
// are 5 apart.
float PlaneDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

} // namespace

void GameController::UpdateInput() {
    HandleBackButton();
    HandlePress();
}

void GameController::HandlePress() {
    engine::Touch touch;
    const engine::EventSystem* events = engine::EventSystem::current();
    const bool hasTouch = events != nullptr && events->GetFirstTouch(touch);
    const bool began = hasTouch && touch.phase == engine::TouchPhase::Began;
    const bool held = hasTouch && (touch.phase == engine::TouchPhase::Moved ||
                                   touch.phase == engine::TouchPhase::Stationary);
    const bool ended = hasTouch && touch.phase == engine::TouchPhase::Ended;
    const engine::Vector3 position{touch.position.x, touch.position.y, 0.0f};

    const TutorialStage step =
        tutorialController ? tutorialController->CurrentTutorial() : TutorialStage::NONE;
    const bool pageShowing = infoBox && infoBox->IsVisible();
    // Three things hold the input back: the BUYLOOTBOX1 step, a visible info page, and a merge
    // running during a merge step. Outside those steps a running merge blocks nothing here, and
    // the && skips the walk over all active towers.
    if (step == TutorialStage::BUYLOOTBOX1 || pageShowing || (IsMergeStep(step) && AreTowersMerging())) {
        if (isDragging && held) {
            CancelDragging();
        }
        return;
    }
    if (began) {
        StartDragging(position);
    } else if (ended && isDragging) {
        StopDragging(position);
    } else if (held && isDragging) {
        UpdateDragging(position);
    } else if (isDragging) {
        // Reached when the touch has vanished or is in a phase other than the four handled above,
        // such as one cancelled by the system. The drag then ends without a drop.
        CancelDragging();
    }
}

// Prefers the assigned camera and falls back to the main one. With neither, the screen position is
// used unchanged as the world point.
engine::Vector2 GameController::TouchWorldPoint(engine::Vector3 touchPosition) const {
    const engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    const engine::Vector3 world =
        camera != nullptr ? camera->ScreenToWorldPoint(touchPosition) : touchPosition;
    return {world.x, world.y};
}

bool GameController::TouchBelongsToUI(int fingerId) const {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events != nullptr && events->IsPressOnControl(fingerId);
}

void GameController::StartDragging(engine::Vector3 touchPosition) {
    engine::Touch touch;
    const engine::EventSystem* events = engine::EventSystem::current();
    // A press on a UI control must not also lift a tower lying beneath it.
    if (events != nullptr && events->GetFirstTouch(touch) && TouchBelongsToUI(touch.fingerId)) {
        return;
    }
    const engine::Vector2 point = TouchWorldPoint(touchPosition);
    // With zero direction and zero length the cast tests a single point, so it reports the
    // colliders lying under the finger.
    const int hits = engine::Physics2D::RaycastNonAlloc(point, engine::Vector2::zero(), hitArray, 0.0f);
    const float snap = GameSettings().distanceTouchSnap;
    TowerBase* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    engine::GameObject* pickup = nullptr;
    for (int i = 0; i < hits; ++i) {
        engine::Collider2D* collider = hitArray[static_cast<std::size_t>(i)].collider;
        if (collider == nullptr) {
            continue;
        }
        engine::GameObject& object = collider->gameObject();
        if (object.layer() == layerPickup) {
            pickup = &object;
            // The search stops at the first pickup. A tower found earlier in the array still wins,
            // since towers are tried first below, but towers listed after the pickup are not
            // considered.
            break;
        }
        if (object.layer() != layerTowers) {
            continue;
        }
        TowerBase* tower = TowerOf(object);
        // A tower taking part in a merge, on either side, cannot be lifted until that merge is
        // over.
        if (tower == nullptr || IsBusyMerging(*tower)) {
            continue;
        }
        const engine::Vector3 at = tower->Position();
        const float distance = engine::Vector2::Distance(point, {at.x, at.y});
        // The distance runs to the tower's centre, not to its collider, so a touch at the edge of
        // a large collider can still miss. With a snap of 1.0 and distances 0.8, 0.5 and 0.5, the
        // second tower is chosen: the strict comparison keeps the earlier one on a tie.
        if (distance < closestDistance && distance <= snap) {
            closest = tower;
            closestDistance = distance;
        }
    }
    if (closest != nullptr) {
        HandlePressDownTower(closest, closestDistance);
    } else if (pickup != nullptr) {
        HandlePressDownBonusPickup(*pickup);
    }
}

// Works as a pair with TutorialAllowsDrop: in MERGE tower 0 is lifted and must land on tower 1, in
// MERGE2 tower 2 must land on tower 3. Steps not listed leave the choice free, as does having no
// tutorial controller.
bool GameController::TutorialAllowsPickUp(const TowerBase& tower) const {
    if (!tutorialController) {
        return true;
    }
    switch (tutorialController->CurrentTutorial()) {
    case TutorialStage::MERGE:
        return tower.ID() == 0;
    case TutorialStage::MERGE2:
        return tower.ID() == 2;
    case TutorialStage::PLACEMENT2:
    case TutorialStage::PLACEMENT3: {
        const TowerBase* target = tutorialController->TargetTowerPlacement();
        // Compares IDs, not objects, so another tower with the target's ID may be lifted too.
        // Without a target every tower is refused.
        return target != nullptr && target->ID() == tower.ID();
    }
    default:
        return true;
    }
}

void GameController::HandlePressDownTower(TowerBase* closestTower, float distance) {
    if (closestTower != nullptr && TutorialAllowsPickUp(*closestTower)) {
        HandleDragSet(distance, closestTower);
    }
}

void GameController::HandleDragSet(float distance, TowerBase* closestTower) {
    if (closestTower == nullptr || distance > GameSettings().distanceTouchSnap) {
        return;
    }
    objectBeingDragged = *closestTower;
    closestTower->StartDragging();
    isDragging = true;
}

void GameController::HandlePressDownBonusPickup(engine::GameObject& bonusPickup) {
    // The pickup is reached by message name, so its handler must keep the name "Interact". An
    // object without such a handler ignores the press without an error.
    engine::Messages::Send(bonusPickup, "Interact", engine::SendMessageOptions::DontRequireReceiver);
}

void GameController::UpdateDragging(engine::Vector3 touchPosition) {
    if (!objectBeingDragged) {
        return;
    }
    const engine::Vector2 point = TouchWorldPoint(touchPosition);
    const engine::Vector3 offset = GameSettings().offsetDragging;
    // The offset shifts the tower away from the finger: a touch at (2, 3) with an offset of (0,
    // 0.5) puts it at (2, 3.5). Only x and y of the offset count; z is fixed at 0.
    const engine::Vector3 at{point.x + offset.x, point.y + offset.y, 0.0f};
    objectBeingDragged->SetPosition(at);
    const StashBorderScript* border = stageActive ? stageActive->stashBorder.get() : nullptr;
    // The test uses the shifted tower position, not the finger, and yields false when the stage
    // has no stash border.
    objectBeingDragged->SetState(border != nullptr && border->IsInsideCollider(at));
}

const std::vector<engine::Ref<TowerLocationScript>>& GameController::GetUnlockedTowerSpots() const {
    // A reference is returned, so the empty case needs a list that outlives the call.
    static const std::vector<engine::Ref<TowerLocationScript>> none;
    return stageActive && stageActive->spots ? stageActive->spots->unlockedSpotsAll : none;
}

TowerLocationScript* GameController::GetClosestDestination(TrashScript* spotTrash) const {
    if (!objectBeingDragged) {
        return nullptr;
    }
    const engine::Vector3 from = objectBeingDragged->Position();
    const float snap = GameSettings().distanceTouchSnap;
    TowerLocationScript* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    // The trash is measured first and a spot must then be strictly closer, so a tie goes to the
    // trash. With a snap of 1.0 and the trash at 0.6, a spot at 0.6 loses and one at 0.5 wins.
    if (spotTrash != nullptr) {
        const float distance = PlaneDistance(from, spotTrash->Position());
        if (distance <= snap) {
            closest = spotTrash;
            closestDistance = distance;
        }
    }
    for (const engine::Ref<TowerLocationScript>& spot : GetUnlockedTowerSpots()) {
        if (!spot) {
            continue;
        }
        const float distance = PlaneDistance(from, spot->Position());
        if (distance < closestDistance && distance <= snap) {
            closest = spot.get();
            closestDistance = distance;
        }
    }
    return closest;
}

// Two conditions must hold. In the first stage the first steps must be completed, which other
// stages count as met. Then either the current step is TRASHCAN or no tutorial is running.
bool GameController::TrashAcceptsDrop() const {
    if (!tutorialController) {
        return true;
    }
    const bool firstStepsDone =
        !(stageActive && stageActive->IsFirstStage()) || tutorialController->CompletedFirstSteps();
    return firstStepsDone && (tutorialController->CurrentTutorial() == TutorialStage::TRASHCAN ||
                              !tutorialController->IsTutorial());
}

bool GameController::TutorialAllowsDrop(const TowerLocationScript& target) const {
    if (!tutorialController) {
        return true;
    }
    switch (tutorialController->CurrentTutorial()) {
    case TutorialStage::MERGE:
        // An empty spot is refused here, because the step asks for a merge and needs a tower to
        // merge with.
        return target.CurrentTower && target.CurrentTower->ID() == 1;
    case TutorialStage::MERGE2:
        return target.CurrentTower && target.CurrentTower->ID() == 3;
    case TutorialStage::PLACEMENT2:
    case TutorialStage::PLACEMENT3: {
        // The placement spot exists only for the first stage; in any other stage it stays null and
        // these two steps refuse every drop.
        const TowerLocationScript* spot =
            stageActive && stageActive->IsFirstStage() ? stageActive->TutorialPlacementSpot() : nullptr;
        return spot != nullptr && spot == &target;
    }
    default:
        return true;
    }
}

void GameController::StopDragging(engine::Vector3 touchPosition) {
    static_cast<void>(touchPosition); // the tower's last position counts
    if (!objectBeingDragged) {
        isDragging = false;
        return;
    }
    TowerBase& tower = *objectBeingDragged;
    TrashScript* trash =
        levelManager && levelManager->stashUI ? levelManager->stashUI->trashcan.get() : nullptr;
    TowerLocationScript* target = GetClosestDestination(trash);
    // A trash that refuses the drop is not replaced by the next nearest spot: the target stays the
    // trash and the tower goes back.
    const bool accepted = target != nullptr && (target != trash || TrashAcceptsDrop());
    // A drop onto its own spot is never passed on: the tower simply returns.
    if (accepted && target != tower.parent.get() && TutorialAllowsDrop(*target)) {
        target->PlaceTower(&tower);
    }
    // Runs after accepted and refused drops alike. An accepted tower has already been handed to
    // its target by then, so this order lets the tower end its drag with the placement made.
    tower.StopDragging();
    isDragging = false;
    objectBeingDragged = nullptr;
}

void GameController::CancelDragging() {
    if (objectBeingDragged && objectBeingDragged->parent) {
        TowerBase& tower = *objectBeingDragged;
        // The field is cleared before the tower is told, so code called from its StopDragging
        // finds no tower being dragged. The reference taken above keeps the tower reachable.
        objectBeingDragged = nullptr;
        tower.StopDragging();
    }
    isDragging = false;
}

// One busy tower is enough for true. Without a level manager or tower pool there is nothing to
// merge, hence false.
bool GameController::AreTowersMerging() const {
    const TowerController* pool = levelManager ? levelManager->towers.get() : nullptr;
    if (pool == nullptr) {
        return false;
    }
    for (const engine::Ref<TowerBase>& tower : pool->ActiveTowers()) {
        if (tower && IsBusyMerging(*tower)) {
            return true;
        }
    }
    return false;
}

// ---- automatic merging ----

void GameController::OnTowerChanges() {
    onTowerChanges.Invoke();
    // Safe to reach on every change, since StartAutoMerging returns at once while a loop is
    // running.
    StartAutoMerging();
}

bool GameController::AutoMergeAvailable() const {
    return stageActive && !stageActive->IsEventStage() && autoMerge && autoMerge->AutoMergeEnabled();
}

void GameController::StartAutoMerging() {
    // An inactive object cannot run the coroutine. Returning before the flag is set lets a later
    // tower change try again.
    if (isAutoMerging || !isActiveAndEnabled()) {
        return;
    }
    // Set before the coroutine starts, so a tower change raised from its first steps cannot start
    // a second loop.
    isAutoMerging = true;
    StartCoroutine(AutoMergeLoop());
}

engine::Routine GameController::AutoMergeLoop() {
    co_await engine::WaitUntil([this] { return !IsNotRunning(); });
    co_await engine::NextFrame{};
    // Availability is tested only at the top of a round. With a delay of 2 seconds, switching
    // automatic merging off after 1 second still lets that round finish, and the loop ends
    // afterwards.
    while (AutoMergeAvailable()) {
        co_await engine::WaitForSeconds(GameSettings().autoMerge.autoMergeDelay);
        // The delay passes first and the pause is waited out after it, so a long pause is followed
        // by one merge attempt, not by several saved up.
        co_await engine::WaitWhile([this] { return IsPaused(); });
        co_await engine::WaitWhile([this] { return tutorialController && tutorialController->IsTutorial(); });
        // The stage may have gone away during the waits above, so it is tested again.
        if (stageActive) {
            stageActive->HandleAutoMerge();
        }
    }
    // Cleared before the notification, so that a restart requested from OnAutoMergeStopped is not
    // turned away by the guard in StartAutoMerging.
    isAutoMerging = false;
    OnAutoMergeStopped();
}

} // namespace vyr
