#include "towers/TowerSpotController.h"

#include "app/GameController.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CardState.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TrashScript.h"

#include <algorithm>
#include <string>

namespace vyr {

void TowerSpotController::Initialize(GameBehaviour& parent) {
    controller = dynamic_cast<BaseStage*>(&parent);
    GameBehaviour::Initialize(parent);
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot) {
            spot->spots = *this;
        }
    }
    const LevelManagerScript* levelManager = gameController ? gameController->levelManager.get() : nullptr;
    if (levelManager != nullptr && levelManager->stashUI && levelManager->stashUI->trashcan) {
        spotTrash = levelManager->stashUI->trashcan;
        spotTrash->spots = *this;
    }
}

void TowerSpotController::RecalcUnlocked(bool forced) {
    if (!unlockedDirty_ && !forced) {
        return;
    }
    unlockedDirty_ = false;
    const auto collect = [](const Spots& from, Spots& into) {
        for (const engine::Ref<TowerLocationScript>& spot : from) {
            if (spot && spot->isUnlocked) {
                into.push_back(spot);
            }
        }
    };
    unlockedSpotsStash.clear();
    unlockedSpotsTowers.clear();
    unlockedSpotsAll.clear();
    collect(spotsStash, unlockedSpotsStash);
    collect(spotsTower, unlockedSpotsTowers);
    collect(spotsTowerPremium, unlockedSpotsTowers);
    unlockedSpotsAll.insert(unlockedSpotsAll.end(), unlockedSpotsStash.begin(), unlockedSpotsStash.end());
    unlockedSpotsAll.insert(unlockedSpotsAll.end(), unlockedSpotsTowers.begin(), unlockedSpotsTowers.end());
}

void TowerSpotController::UnlockDefaultSpots() {
    for (const engine::Ref<TowerLocationScript>& spot : spotsDefaultUnlock) {
        if (!spot) {
            DevLog::LogError(this, "default spot is null");
            continue;
        }
        spot->Unlock(true);
    }
}

TowerLocationScript* TowerSpotController::GetNextUnlockLocation() const {
    for (const engine::Ref<TowerLocationScript>& spot : spotsUnlock) {
        if (spot && !spot->isUnlocked) {
            return spot.get();
        }
    }
    return nullptr;
}

void TowerSpotController::UnlockAllTowerSpots() {
    for (const engine::Ref<TowerLocationScript>& spot : spotsTower) {
        if (!spot) {
            DevLog::LogError(this, "tower spot is null");
            continue;
        }
        spot->Unlock(false);
    }
}

bool TowerSpotController::IsStashFull() const {
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsStash) {
        if (spot && !spot->CurrentTower) {
            return false;
        }
    }
    return true;
}

std::vector<TowerLocationScript*> TowerSpotController::GetAvailableStashSpots() const {
    std::vector<TowerLocationScript*> free;
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsStash) {
        if (spot && !spot->CurrentTower) {
            free.push_back(spot.get());
        }
    }
    return free;
}

void TowerSpotController::VisualizeStashFull() {
    onStashFull.Invoke();
    if (spotTrash) {
        spotTrash->Highlight();
    }
}

bool TowerSpotController::HandleAutoMerge() {
    // Stash spots are few; the scan is quadratic in them and allocates nothing.
    for (std::size_t i = 0; i < unlockedSpotsStash.size(); ++i) {
        TowerLocationScript* first = unlockedSpotsStash[i].get();
        if (first == nullptr || !first->CurrentTower || !first->CurrentTower->CanAutoMerge()) {
            continue;
        }
        for (std::size_t j = i + 1; j < unlockedSpotsStash.size(); ++j) {
            TowerLocationScript* second = unlockedSpotsStash[j].get();
            if (second == nullptr || !second->CurrentTower || !second->CurrentTower->CanAutoMerge()) {
                continue;
            }
            if (first->CanMerge(second->CurrentTower.get())) {
                first->PlaceTower(second->CurrentTower.get());
                return true;
            }
        }
    }
    return false;
}

std::vector<TowerBase*> TowerSpotController::GetTowersOfCardIDs(const std::vector<CardID>& cardIDs) const {
    std::vector<TowerBase*> towers;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (!spot || !spot->CurrentTower) {
            continue;
        }
        const TowerCardState* card = spot->CurrentTower->card().get();
        const CardID id = card != nullptr ? card->CardIDeither() : CardID::INVALID;
        if (std::find(cardIDs.begin(), cardIDs.end(), id) != cardIDs.end()) {
            towers.push_back(spot->CurrentTower.get());
        }
    }
    return towers;
}

TowerLocationScript* TowerSpotController::GetSpot(const std::string& id) const {
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot && spot->Name() == id) {
            return spot.get();
        }
    }
    return nullptr;
}

std::vector<TowerBase*> TowerSpotController::GetUpgradableTowers(int rouletteLevel) const {
    std::vector<TowerBase*> towers;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot && spot->CurrentTower && spot->CurrentTower->data.level < rouletteLevel) {
            towers.push_back(spot->CurrentTower.get());
        }
    }
    return towers;
}

std::optional<TowerSpotController::TowerSetup>* TowerSpotController::StageSetup() const {
    auto* stage = dynamic_cast<StageScript*>(controller.get());
    return stage != nullptr ? &stage->state.towers : nullptr;
}

void TowerSpotController::LoadTowerSetup(bool placeInitialTowers, bool tryToLoadOldData) {
    // The oldest text format belongs to the first stage, which reads it itself.
    static_cast<void>(tryToLoadOldData);
    const std::optional<TowerSetup>* setup = StageSetup();
    LevelManagerScript* levelManager = gameController ? gameController->levelManager.get() : nullptr;
    const auto* stage = dynamic_cast<const StageScript*>(controller.get());
    if (setup != nullptr && *setup) {
        // A copy: placing towers must not walk the record it may rewrite.
        const TowerSetup saved = **setup;
        for (const auto& [spot, data] : saved) {
            if (levelManager == nullptr || !levelManager->PlaceTower(spot, data, true)) {
                AddUnplaceableTower(data);
            }
        }
        if (stage == nullptr || !stage->IsEventStage()) {
            RecalcUnlocked(false);
            HandleUnplacedTowers(true);
        }
    } else if (placeInitialTowers && controller && spawnInitialTowers) {
        SpawnInitialTowers();
    }
    if (gameController) {
        gameController->OnTowerChanges();
    }
}

void TowerSpotController::SpawnInitialTowers() {
    RecalcUnlocked(false);
    const std::size_t openSpots = unlockedSpotsTowers.size();
    for (std::size_t i = 0; i < openSpots; ++i) {
        controller->SpawnOrQueueTower();
    }
}

void TowerSpotController::SaveTowerSetup(bool shouldReport) {
    static_cast<void>(shouldReport);
    std::optional<TowerSetup>* setup = StageSetup();
    if (setup == nullptr) {
        return;
    }
    TowerSetup towers;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerAll) {
        if (spot && spot->CurrentTower) {
            towers.emplace(spot->Name(), spot->CurrentTower->data);
        }
    }
    for (const TowerBase::TowerData& tower : unplacedTowers) {
        towers.emplace(LostTowerPrefix + std::to_string(towers.size()), tower);
    }
    if (towers.empty() && !*setup && controller && controller->towerQueue.empty()) {
        return;
    }
    *setup = std::move(towers);
    KeepQueuedTowers(*setup);
}

void TowerSpotController::HandleUnplacedTowers(bool isLoaded) {
    if (unplacedTowers.empty()) {
        return;
    }
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    TowerController* pool =
        gameController && gameController->levelManager ? gameController->levelManager->towers.get() : nullptr;
    if (cards == nullptr || pool == nullptr) {
        return;
    }
    std::size_t placed = 0;
    for (const engine::Ref<TowerLocationScript>& spot : unlockedSpotsAll) {
        if (placed == unplacedTowers.size()) {
            break;
        }
        if (!spot || spot->CurrentTower) {
            continue;
        }
        const TowerBase::TowerData& data = unplacedTowers[placed];
        std::shared_ptr<TowerCardState> card = cards->GetActiveSlot(data.typeIndex, data.typeOld);
        if (!card) {
            // Without its card the tower cannot stand anywhere; it stays kept for a later save.
            break;
        }
        pool->Spawn(*spot, std::move(card), data.level, data.id, isLoaded);
        ++placed;
    }
    unplacedTowers.erase(unplacedTowers.begin(),
                         unplacedTowers.begin() + static_cast<std::ptrdiff_t>(placed));
}

void TowerSpotController::KeepQueuedTowers(std::optional<TowerSetup>& setup) const {
    if (!controller || controller->towerQueue.empty()) {
        return;
    }
    if (!setup) {
        setup.emplace();
    }
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    int next = 0;
    for (const std::shared_ptr<TowerCardState>& card : controller->towerQueue) {
        if (!card) {
            continue;
        }
        TowerBase::TowerData data;
        if (cards != nullptr) {
            const auto slot = std::find(cards->activeSlots.begin(), cards->activeSlots.end(), card);
            data.typeIndex = slot != cards->activeSlots.end()
                                 ? static_cast<std::int32_t>(slot - cards->activeSlots.begin())
                                 : -1;
        }
        std::string key;
        do {
            key = LostTowerPrefix + std::string("queued_") + std::to_string(next++);
        } while (setup->contains(key));
        setup->emplace(std::move(key), data);
    }
}

void TowerSpotController::StartKickstartPremiumSpot() {
    Preferences().SetInt(SAVE_PremiumSpotKickstart, 1);
    premiumSpotKickstarted_ = true;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTowerPremium) {
        if (spot) {
            spot->Unlock(false);
        }
    }
    SetUnlockedDirty();
}

float TowerSpotController::GetAddedMoneyBonus() const {
    float sum = 0.0f;
    for (const engine::Ref<TowerLocationScript>& spot : spotsTower) {
        const TowerBase* tower = spot && spot->isUnlocked ? spot->CurrentTower.get() : nullptr;
        if (tower != nullptr && tower->card()) {
            sum += tower->card()->Money();
        }
    }
    return sum / 100.0f;
}

} // namespace vyr
