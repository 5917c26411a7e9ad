/*
 * Answers the questions the rest of the game asks the controller and passes small requests on to
 * the component that handles them. Most methods check their handle first and fall back to null,
 * zero, false or an empty result, so callers can ask before a stage or controller exists. The
 * dirty flags and the upgraded-card list in the game state are shared: setters fill them while
 * cards change, and HandleCollectionUpdates later applies them to the active stage and clears
 * them. The hold queries build on each other, from a pending advertisement up to a running
 * tutorial.
 */
#include "app/GameController.h"

#include "app/AppController.h"
#include "app/FoldOutMenuUIController.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/RouletteUpgradeSource.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/TimelineIAP.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "services/HapticController.h"
#include "services/IAdController.h"
#include "services/InternetCheckScript.h"
#include "services/RVLogType.h"
#include "towers/TowerController.h"
#include "towers/TowerSetup.h"
#include "towers/TowerSpotController.h"
#include "towers/TowerStateController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

// The class name is written with its namespace because inside this class the plain name means the
// accessor function. The controller is looked up on every call, so a null result now may be a
// valid pointer later.
IAdController* GameController::AdController() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->AdController() : nullptr;
}

AudioController* GameController::AudioController() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->audioController.get() : nullptr;
}

RemoteController* GameController::RemoteSettings() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->remoteSettings.get() : nullptr;
}

Purchaser* GameController::PurchaserIAP() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->purchaser.get() : nullptr;
}

// Gives the same object as PurchaserIAP through its interface; null stays null.
IPurchaser* GameController::PurchaserView() const {
    return PurchaserIAP();
}

TimelineIAP* GameController::TimelineIAP() const {
    vyr::AppController* controller = BaseGameController::AppController();
    return controller != nullptr ? controller->timelineIAP.get() : nullptr;
}

void GameController::HapticFeedback(vyr::HapticFeedback setting) {
    if (hapticController) {
        hapticController->Feedback(setting);
    }
}

void GameController::HapticToggled(bool state) {
    if (hapticController) {
        hapticController->SetHapticEnabled(state);
    }
}

// Applies what changed on the collection page in a fixed order: stash levels, roulette level, card
// save, tower types, then card upgrades. The save and the tower type update run whenever their
// controllers exist, even when no flag is set.
void GameController::HandleCollectionUpdates() {
    StageScript* stage = stageActive.get();
    if (gameState && gameState->isStashDirty) {
        if (stage != nullptr) {
            stage->HandleStashLevelUnlocks(false);
        }
        // Cleared even without a stage, so the request is dropped and not kept for a stage that
        // loads later.
        gameState->isStashDirty = false;
    }
    if (gameState && gameState->isRouletteDirty) {
        if (stage != nullptr) {
            stage->HandleRouletteLevel(RouletteUpgradeSource::Normal);
        }
        gameState->isRouletteDirty = false;
    }
    if (cardController) {
        cardController->Save();
    }
    if (levelManager && levelManager->towers) {
        levelManager->towers->UpdateTowerTypes();
    }
    if (gameState && !gameState->gachaUpgradedTowers.empty()) {
        if (stage != nullptr) {
            // The stage reads the list straight from the game state, so the clearing below has to
            // come after this call.
            stage->HandleGachaUpgrading(gameState->gachaUpgradedTowers);
        }
        ClearGachaUpgradedTowers();
    }
}

// The field covers the running session, while the preference stores the same fact as 1.
void GameController::ShownMergeInfo() {
    didShowMergeInfo = true;
    Preferences().SetInt(SAVE_ShownMergeInfo, 1);
}

std::vector<std::shared_ptr<const TowerSetup>>
GameController::GetUnlockedTowers(bool /*includePremium*/) const {
    std::vector<std::shared_ptr<const TowerSetup>> towers;
    if (!towerStateController || !cardController) {
        return towers;
    }
    // The outer loop runs over kinds, so the result follows their order and not that of the cards.
    // An unlocked kind with two available cards adds both next to each other; a kind without cards
    // adds nothing.
    for (const TowerStateController::TowerState& kind : towerStateController->towerStates) {
        if (!kind.isUnlocked) {
            continue;
        }
        for (const std::shared_ptr<const TowerSetup>& card : cardController->availableTowerCards) {
            if (card && card->type == kind.type) {
                towers.push_back(card);
            }
        }
    }
    return towers;
}

// The result is a separate vector, so changing it leaves the stage's own list as it is. It is also
// empty when the stage has no spots object.
std::vector<engine::Ref<TowerLocationScript>> GameController::GetPremiumSpots() const {
    return stageActive && stageActive->spots ? stageActive->spots->spotsTowerPremium
                                             : std::vector<engine::Ref<TowerLocationScript>>{};
}

std::vector<TowerLocationScript*> GameController::GetAvailableStashSpots() const {
    return stageActive && stageActive->spots ? stageActive->spots->GetAvailableStashSpots()
                                             : std::vector<TowerLocationScript*>{};
}

void GameController::ClaimUnlockedResults() {
    if (tutorialController) {
        tutorialController->HandleUnlockedTutorials();
    }
}

CardEffectsController* GameController::CardEffects() const {
    const CollectionUIController* collection = infoBox ? infoBox->collectionUI() : nullptr;
    return collection != nullptr ? collection->cardEffects.get() : nullptr;
}

void GameController::SetCalculationsDirty(bool dirty) {
    if (gameState) {
        gameState->isCalculationsDirty = dirty;
    }
}

void GameController::SetStashDirty(bool dirty) {
    if (gameState) {
        gameState->isStashDirty = dirty;
    }
}

void GameController::SetRouletteDirty(bool dirty) {
    if (gameState) {
        gameState->isRouletteDirty = dirty;
    }
}

// Keeps each card once, in the order of first upgrade: adding A, B and A again leaves A, B. The
// search is linear.
void GameController::AddGachaUpgradedTower(CardID card) {
    if (!gameState) {
        return;
    }
    std::vector<CardID>& towers = gameState->gachaUpgradedTowers;
    if (std::find(towers.begin(), towers.end(), card) == towers.end()) {
        towers.push_back(card);
    }
}

void GameController::ClearGachaUpgradedTowers() {
    if (gameState) {
        gameState->gachaUpgradedTowers.clear();
    }
}

// Returns a copy, which stays valid after the list in the game state is cleared.
std::vector<CardID> GameController::GachaUpgradedTowers() const {
    return gameState ? gameState->gachaUpgradedTowers : std::vector<CardID>{};
}

void GameController::OnPremiumCurrencyChange() {
    onPremiumCurrencyChange.Invoke(PremiumCurrencyString());
}

// Two events go out in order: first the text of the whole balance, then the text of the gained
// amount alone.
void GameController::OnPremiumCurrencyGained(const BigValue& amount) {
    OnPremiumCurrencyChange();
    onPremiumCurrencyGained.Invoke(amount.ValueString());
}

// A placement this controller is waiting for is enough by itself; the advertisement controller is
// asked only when there is none.
bool GameController::IsWaitingForAd() const {
    if (adWaitingFor != AdPlacement::INVALID) {
        return true;
    }
    const IAdController* ads = AdController();
    return ads != nullptr && ads->IsWaitingForAd();
}

bool GameController::IsWaitingForIAP() const {
    const vyr::Purchaser* purchaser = PurchaserIAP();
    return purchaser != nullptr && purchaser->IsWaitingForIAP();
}

// Each handle is read once: asked by every tower and bullet each frame.
bool GameController::IsFoldOutOpened() const {
    const InGameMenu* menu = inGameMenu.get();
    const FoldOutMenuUIController* foldOut = menu != nullptr ? menu->foldOutMenu.get() : nullptr;
    return foldOut != nullptr && foldOut->IsVisible();
}

// A pending purchase does not count as a hold here; BlockBoostTimerUpdates combines that wait with
// the one for advertisements. The stage is asked last, and it holds the game while it completes a
// round.
bool GameController::GameOnHold() const {
    if (isInfoView || IsPaused() || IsWaitingForAd() || IsFoldOutOpened()) {
        return true;
    }
    const StageScript* stage = stageActive.get();
    return stage != nullptr && stage->IsCompletingRound();
}

bool GameController::GameOnHoldOrTutorial() const {
    if (GameOnHold()) {
        return true;
    }
    const TutorialController* tutorial = tutorialController.get();
    return tutorial != nullptr && tutorial->IsTutorial();
}

// The stage's delay must have run down to zero or below; without a stage nothing may be pushed.
bool GameController::CanPushInfo() const {
    return stageActive && stageActive->delayInfo <= 0.0f;
}

// The comparison is strict, so an offer is still refused at the exact moment the cooldown ends.
bool GameController::CanPushKickstartRV() const {
    return engine::Time::time() > static_cast<double>(cooldownKickstart);
}

// Only the first stage ties premium use to the tutorial, and there a missing tutorial controller
// means no. Other stages, and no stage at all, allow it. IsHyperModeActive returns this same
// answer, so a change here also moves the permanent boosts.
bool GameController::CanUsePremium() const {
    if (stageActive && stageActive->IsFirstStage()) {
        return tutorialController && tutorialController->HasUnlockedFreeGems();
    }
    return true;
}

int GameController::CountExtensionBonusMoney() const {
    return AdSettings().countMaximumExtensionBonus;
}

// Reads the same setting as the money bonus, so both boosts share one extension limit.
int GameController::CountExtensionBonusTowerSpeed() const {
    return AdSettings().countMaximumExtensionBonus;
}

bool GameController::HasLootboxToOpen() const {
    return playerController && playerController->HasLootboxToOpen();
}

// Without an application controller the answer is true, but with one that has no internet check it
// is false.
bool GameController::HasInternet() const {
    const vyr::AppController* controller = BaseGameController::AppController();
    if (controller == nullptr) {
        return true;
    }
    return controller->internetCheck && controller->internetCheck->HasInternet();
}

std::string GameController::PremiumCurrencyString() const {
    return premium ? premium->PremiumValueString() : std::string();
}

// Uses the stage recorded for the player, not the active one, so it works without a loaded stage.
int GameController::CurrentNormalStageNumber() const {
    return playerController ? StageScript::GetStageNumber(playerController->CurrentStage()) : 0;
}

int GameController::invasionCurrent() const {
    return stageActive ? stageActive->Invasion() : 0;
}

// Adds a part that grows with each invasion, a part that grows with the waves inside it, and a
// curve read at the same wave progress. It is 0 when the stage, its balance or the game balance in
// use is missing.
float GameController::difficultyCurrent() const {
    const GameBalance* used = GameSettings().gameBalanceUsed;
    if (!stageActive || !stageActive->currentBalance || used == nullptr) {
        return 0.0f;
    }
    const StageBalance& balance = *stageActive->currentBalance;
    // Progress through the invasion, reaching 1 when the wave equals the count minus one: with 11
    // waves, wave 5 gives 0.1 * 5 = 0.5. The casts keep the division from being done in integers.
    const float t = (1.0f / static_cast<float>(stageActive->InvasionWaveCount() - 1)) *
                    static_cast<float>(stageActive->Wave());
    // With an overall steepness of 2, invasion 3, a stage steepness of 4 and t at 0.5, the first
    // two terms give 6 + 2 = 8, and the curve's value at 0.5 is added to that.
    return used->curveDifficultySteepness * static_cast<float>(invasionCurrent()) +
           t * balance.curveDifficultySteepness + balance.curveDifficultyInvasion.Evaluate(t);
}

// Tells whether haptics are supported, not whether the player has them switched on.
bool GameController::HasHapticFeedback() const {
    return hapticController && hapticController->IsSupported();
}

} // namespace vyr
