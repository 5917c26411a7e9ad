/*
 * Sets a stage up from its balance, saved record, board, paths and the shared stash bar, then
 * feeds tower cards onto the board while it runs. A card goes straight to a random free stash spot
 * or waits in towerQueue, which HandleUpdate serves as spots come free. Steps that differ between
 * stages are virtual calls placed between the common ones. The game controller must be set before
 * OnInitialize, as the setup steps read through it.
 */
#include "battle/BaseStage.h"

#include "battle/LevelManagerScript.h"
#include "battle/PathListScript.h"
#include "battle/StageBalanceController.h"
#include "cards/CardController.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Ray.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "lib/DevLog.h"
#include "lib/MathUGUI.h"
#include "lib/SetTextCore.h"
#include "towers/CardState.h"
#include "towers/RouletteButtonScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"

#include <stdexcept>

namespace vyr {

PathListScript* BaseStage::CurrentPath() const {
    return pathList.empty() ? nullptr : pathList.front().get();
}

void BaseStage::OnInitialize() {
    InitializeBalance();
    InitializeState();
    InitializeBoard();
    InitializePaths();
    InitializeStashUI();
    OnInitializeStageSpecific();
    RaiseTowersToRouletteLevel();
}

// Without a game state the cohort is Control; without a balance controller currentBalance is left
// as it was.
void BaseStage::InitializeBalance() {
    const CohortType cohort =
        gameController->gameState ? gameController->gameState->cohort : CohortType::Control;
    if (balanceController) {
        currentBalance = balanceController->Init(cohort);
    }
}

// A first visit's record is in the store, and the store written, before the frame ends.
void BaseStage::InitializeState() {
    // A loaded record is used as it is and causes no write. If creation also yields null,
    // baseState stays null and nothing is saved.
    baseState = TryLoadState(StageName());
    if (baseState != nullptr) {
        return;
    }
    baseState = CreateNewState();
    if (baseState != nullptr) {
        SaveState(StageName());
        SaveGame().Save();
    }
}

void BaseStage::InitializeBoard() {
    if (!spots) {
        return;
    }
    // The board gets its stage before the variant sets up the tower spots, and the unlocked ones
    // are worked out last, over the finished set.
    spots->Initialize(*this);
    InitializeTowerSpots();
    spots->RecalcUnlocked(true);
}

// Empty entries are skipped; a path that stands in both lists gets the action twice.
template <class Action>
void BaseStage::ForEachPath(Action action) const {
    for (const auto* list : {&pathList, &visualPaths}) {
        for (const engine::Ref<PathListScript>& path : *list) {
            if (path) {
                action(*path);
            }
        }
    }
}

void BaseStage::InitializePaths() {
    ForEachPath([this](PathListScript& path) { path.Initialize(*this); });
    PlacePathEndParticle();
}

// Where the last segment crosses the border of the level space, pointing back into it.
void BaseStage::PlacePathEndParticle() const {
    const PathListScript* path = CurrentPath();
    LevelManagerScript* levelManager = gameController->levelManager.get();
    const IInGameMenu* menu = gameController->Menu();
    // A direction needs two points, so a shorter path leaves the particle where it is.
    if (path == nullptr || path->Length() < 2 || levelManager == nullptr || !levelManager->endParticle ||
        menu == nullptr || !menu->levelSpace) {
        return;
    }
    const engine::Bounds bounds = MathUGUI::GetBounds(*menu->levelSpace);
    const engine::Vector3 end = path->EndPosition();
    const engine::Vector3 back = (path->SecondToLastPosition() - end).normalized();
    float distance = 0.0f;
    // With the path ending at x = 12, its previous point at x = 4 and the border at x = 9, back is
    // (-1, 0, 0), the distance 3 and the particle stands at x = 9. A ray that misses the bounds
    // leaves it on the path's end.
    if (!bounds.IntersectRay(engine::Ray(end, back), distance)) {
        distance = 0.0f;
    }
    engine::Transform& particle = *levelManager->endParticle;
    particle.SetPosition(end + back * distance);
    // Forward stays on the z axis so the particle keeps facing the same way, and its up axis turns
    // along back.
    particle.SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), back));
}

// The shared stash bar moves its parts to this stage's anchors.
void BaseStage::InitializeStashUI() {
    stashUI = gameController->levelManager ? gameController->levelManager->stashUI : nullptr;
    if (!stashUI) {
        return;
    }
    stashUI->Initialize(*this);
    // A missing part or anchor is passed over, so that part keeps its present position.
    const auto place = [](engine::Component* part, const engine::Ref<engine::Transform>& anchor) {
        if (part != nullptr && anchor) {
            part->transform().SetPosition(anchor->position());
        }
    };
    place(stashUI->trashcan.get(), positionTrash);
    place(stashUI->buttonRoulette.get(), positionRoulette);
    place(stashUI->txtMoney.get(), positionMoney);
    if (stashUI->txtMoney) {
        // Set both ways, since the bar is shared and may still show or hide the text as another
        // stage left it.
        stashUI->txtMoney->gameObject().SetActive(UsesMoney());
    }
    if (stashUI->redflash) {
        stashUI->redflash->SetPosition(transform().position());
    }
    stashUI->UpdateRouletteLevel(RouletteLevel());
    InitializeStashUIStageTypeSpecific();
}

void BaseStage::RaiseTowersToRouletteLevel() {
    if (!spots) {
        return;
    }
    const int level = RouletteLevel();
    for (TowerBase* tower : spots->GetUpgradableTowers(level)) {
        // The push is the difference: at roulette level 5 a tower of level 3 gets 2.
        tower->PushLevelUp(level - tower->data.level);
    }
}

void BaseStage::HandleUpdate() {
    // Towers already waiting on the board get the free spots before queued cards do.
    if (spots) {
        spots->HandleUnplacedTowers(false);
    }
    CheckTowerQueue();
}

TowerLocationScript* BaseStage::RandomFreeStashSpot() const {
    if (!spots) {
        return nullptr;
    }
    const std::vector<TowerLocationScript*> free = spots->GetAvailableStashSpots();
    if (free.empty()) {
        return nullptr;
    }
    // The upper bound is exclusive: three free spots draw 0, 1 or 2. The empty check above keeps
    // the range from being empty.
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Const for the stage, yet it changes the level manager: a count of 7 returns 7 and becomes 8.
// Callers ask after finding a spot, so a card that goes into the queue uses up no id. Without a
// level manager the id is 0.
int BaseStage::NextTowerID() const {
    LevelManagerScript* levelManager = gameController ? gameController->levelManager.get() : nullptr;
    if (levelManager == nullptr) {
        return 0;
    }
    const int id = levelManager->TowersSpawned();
    levelManager->SetTowersSpawned(id + 1);
    return id;
}

void BaseStage::SpawnOrQueueTower() {
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    const std::vector<std::shared_ptr<TowerCardState>> equipped =
        cards != nullptr ? cards->filledSlots() : std::vector<std::shared_ptr<TowerCardState>>{};
    if (equipped.empty()) {
        DevLog::LogError(this, "No equipped tower card to spawn");
        return;
    }
    // The card is drawn before a spot is looked for, so a full stash queues this very card and it
    // is not drawn again later.
    SpawnOrQueueTower(
        equipped[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(equipped.size())))]);
}

void BaseStage::SpawnOrQueueTower(std::shared_ptr<TowerCardState> towerCard) {
    if (!towerCard) {
        // The argument is towerCard.
        throw std::invalid_argument("A TowerCardState is required");
    }
    TowerLocationScript* spot = RandomFreeStashSpot();
    if (spot == nullptr) {
        QueueTower(std::move(towerCard));
        return;
    }
    SpawnTower(std::move(towerCard), *spot, NextTowerID());
}

void BaseStage::SpawnTower(std::shared_ptr<TowerCardState> towerCard, TowerLocationScript& towerLocation,
                           int towerID) {
    LevelManagerScript* levelManager = gameController ? gameController->levelManager.get() : nullptr;
    if (levelManager == nullptr || !levelManager->towers) {
        DevLog::LogError(this, "No tower pool to spawn into");
        return;
    }
    // The roulette level is read here, so a queued card gets the level of the moment it leaves the
    // queue, not of the moment it was requested.
    levelManager->towers->Spawn(towerLocation, std::move(towerCard), RouletteLevel(), towerID, false);
}

void BaseStage::CheckTowerQueue() {
    // Free spots are asked for again on each pass because the last spawn may have taken one. The
    // card is popped before the spawn, so the queue shrinks even when SpawnTower finds no pool and
    // drops the card with an error.
    while (!towerQueue.empty()) {
        TowerLocationScript* spot = RandomFreeStashSpot();
        if (spot == nullptr) {
            return;
        }
        std::shared_ptr<TowerCardState> card = std::move(towerQueue.front());
        towerQueue.pop_front();
        SpawnTower(std::move(card), *spot, NextTowerID());
    }
}

void BaseStage::ResetPathColor() {
    ForEachPath([](PathListScript& path) { path.ResetPathColor(); });
    // Without art settings the path sprites turn white.
    const engine::Color pathColor =
        gameController && gameController->artSettings ? ArtSettings().darkTheme.path : engine::Color::white();
    for (const engine::Ref<engine::SpriteRenderer>& sprite : visualPathSprites) {
        if (sprite) {
            sprite->color = pathColor;
        }
    }
}

void BaseStage::SetPathColor(const engine::Color& pathColorOverride) {
    ForEachPath([&pathColorOverride](PathListScript& path) { path.SetPathColor(pathColorOverride); });
    for (const engine::Ref<engine::SpriteRenderer>& sprite : visualPathSprites) {
        if (sprite) {
            sprite->color = pathColorOverride;
        }
    }
}

// Saving before the load would store a board that still lacks the saved towers.
void BaseStage::SaveTowerSetup() {
    if (!loadedTowers) {
        DevLog::LogWarning(this, "Not saving the tower setup, towers were not loaded yet");
        return;
    }
    if (spots) {
        spots->SaveTowerSetup(false);
    }
}

void BaseStage::LoadTowerSetup() {
    LoadTowerSetupStageTypeSpecific();
    // Set after the variant's load, so saves requested while it runs are still refused.
    loadedTowers = true;
}

} // namespace vyr
