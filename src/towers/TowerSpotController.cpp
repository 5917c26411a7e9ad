#include "towers/TowerSpotController.h"

#include "app/GameController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CardState.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"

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
    static_cast<void>(placeInitialTowers);
    static_cast<void>(tryToLoadOldData);
    if (const std::optional<TowerSetup>* setup = StageSetup()) {
        heldSetup_ = *setup;
    }
}

void TowerSpotController::SaveTowerSetup(bool shouldReport) {
    static_cast<void>(shouldReport);
    if (std::optional<TowerSetup>* setup = StageSetup()) {
        *setup = heldSetup_;
        KeepQueuedTowers(*setup);
    }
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
