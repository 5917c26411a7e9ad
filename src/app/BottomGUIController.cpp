/*
 * Runs the bottom bar: it initializes the buttons, opens the shop, the collection and the
 * leaderboard on request, and refreshes the bar each frame. The opening methods first check that
 * the game is running and that the tutorial allows the page, then push it through the game
 * controller's infoBox. Shop and collection openings also end the tutorial step that was waiting
 * for them. Whether the collection may be used is kept both in a field and in the save game.
 */
#include "app/BottomGUIController.h"

#include "app/InfoScript.h"
#include "battle/StageScript.h"
#include "cards/CollectionButtonUIController.h"
#include "economy/UI_ShopButton.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "meta/BonusUIController.h"
#include "meta/LeaderboardButton.h"
#include "meta/TournamentController.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <array>

namespace vyr {

void BottomGUIController::OnInitialize() {
    if (collectionButton) {
        collectionButton->gameObject().SetActive(false);
    }
    if (shopButton) {
        shopButton->Initialize(*this);
    }
    if (collectionButton) {
        collectionButton->Initialize(*this);
    }
    if (bonusUI) {
        bonusUI->Initialize(*this);
    }
    // Runs after the button was hidden and initialized, so the save has the last word. A save
    // without the key reads 0, and the button stays hidden.
    SetCanUseCollection(SaveGame().GetInt(SAVE_CanUseCollection, 0) == 1);
    if (leaderboardButton) {
        leaderboardButton->Initialize(*this);
        constexpr std::array tournamentCohort{CohortType::StageTournament};
        leaderboardButton->gameObject().SetActive(gameController->IsCohort(tournamentCohort));
    }
}

// The flag is set even without a button, so CanUseCollection does not depend on the view.
void BottomGUIController::SetCanUseCollection(bool value) {
    if (collectionButton) {
        collectionButton->gameObject().SetActive(value);
    }
    canUseCollection = value;
}

void BottomGUIController::EnableCardCollection() {
    if (canUseCollection) {
        return;
    }
    SetCanUseCollection(true);
    // Reached only on the change from locked to unlocked, so repeated calls do not write to the
    // save again.
    SaveGame().SetInt(SAVE_CanUseCollection, 1);
}

void BottomGUIController::OpenPremiumCurrencyShop() {
    if (IsNotRunning()) {
        return;
    }
    TutorialController& tutorial = Tutorial();
    // Read before the page is pushed, so the step that ends below is the one that was current at
    // the press.
    const TutorialStage step = tutorial.CurrentTutorial();
    if (tutorial.BlockShopOpening()) {
        return;
    }
    if (InfoScript* info = gameController->infoBox.get()) {
        info->PushPremiumCurrencyShop();
    }
    if (step == TutorialStage::BUYLOOTBOX1) {
        tutorial.EndBuyLootbox1();
    }
}

void BottomGUIController::OpenCardCollection() {
    if (IsNotRunning() || Tutorial().BlockCollectionOpening()) {
        return;
    }
    if (InfoScript* info = gameController->infoBox.get()) {
        info->PushCollection();
    }
    // Here the stage is read after the page was pushed. A stage not listed leaves the tutorial as
    // it is.
    TutorialController& tutorial = Tutorial();
    switch (tutorial.CurrentTutorial()) {
    case TutorialStage::ROULETTEUPGRADE1:
        tutorial.EndRouletteUpgrade1();
        break;
    case TutorialStage::ARMORBREAKING_SWITCH2:
        tutorial.EndABSwitch2();
        break;
    case TutorialStage::AA_TOWER_SWITCH2:
        tutorial.EndAASwitch2();
        break;
    case TutorialStage::STCUPGRADE2:
        tutorial.EndSTCUpgrade2();
        break;
    case TutorialStage::SWITCHTOWER2:
        tutorial.EndSwitchTower2();
        break;
    default:
        break;
    }
}

void BottomGUIController::OpenLeaderboard() {
    if (IsNotRunning() || Tutorial().IsTutorial()) {
        return;
    }
    InfoScript* info = gameController->infoBox.get();
    if (info == nullptr || info->IsShowingInfoPage()) {
        return;
    }
    const TournamentController* tournament = info->tournamentController.get();
    if (tournament == nullptr ||
        tournament->CurrentTournamentState() == TournamentController::ActivityState::NotStarted) {
        return;
    }
    // Without an active stage, or on a normal one, the press leads to the event announcement
    // instead of the leaderboard.
    if (info->activeStage && info->activeStage->IsEventStage()) {
        info->PushLeaderboard();
    } else {
        info->PushEventAnnouncement();
    }
}

void BottomGUIController::HandleUpdate() {
    if (IsNotRunning()) {
        return;
    }
    if (shopButton) {
        const InfoScript* info = gameController->infoBox.get();
        const bool firstStage = info != nullptr && info->activeStage && info->activeStage->IsFirstStage();
        // Hidden only on the first stage while the free gems are locked. Without an infoBox,
        // firstStage is false and the button shows.
        shopButton->gameObject().SetActive(!(firstStage && !Tutorial().HasUnlockedFreeGems()));
        shopButton->HandleUpdate();
    }
    if (tutorialTarget) {
        // Copied each frame, so the focus and the hand follow a target that moves.
        const engine::Vector3 target = tutorialTarget->position();
        if (tutorialFocus) {
            tutorialFocus->transform().SetPosition(target);
        }
        if (tutorialHand) {
            tutorialHand->transform().SetPosition(target);
        }
    }
    if (leaderboardButton) {
        leaderboardButton->HandleUpdate();
    }
}

} // namespace vyr
