/*
 * Runs a popup that compares two tower cards and lets the player make the right one active.
 * ShowModal hands the card states to the two panels, and OpenPage then fills them and starts
 * listening for balance changes. The select callback on the right panel leads to SelectRightCard,
 * which equips the card and closes the page, and Close ends the listening.
 */
#include "cards/CardComparisonUIController.h"

#include "cards/BalanceListening.h"
#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "cards/UI_CardDetails.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "towers/CardState.h"
#include "tutorial/TutorialController.h"

#include <utility>

namespace vyr {

void CardComparisonUIController::OnInitialize() {
    InfoPopup::OnInitialize();
    for (UI_CardDetails* panel : {cardDetailsLeft.get(), cardDetailsRight.get()}) {
        if (panel != nullptr) {
            panel->Initialize(*this);
        }
    }
}

// The left panel gets no callback, so a choice can come only from the right one.
void CardComparisonUIController::ShowModal(std::shared_ptr<TowerCardState> cardActive,
                                           std::shared_ptr<TowerCardState> cardComparison) {
    if (cardDetailsLeft) {
        cardDetailsLeft->SetData(std::move(cardActive), 0, nullptr);
    }
    if (cardDetailsRight) {
        // The panel keeps the callback, which may outlive this page, so it holds a Ref and tests
        // it before use.
        engine::Ref<CardComparisonUIController> self = *this;
        cardDetailsRight->SetData(std::move(cardComparison), 0, [self](std::shared_ptr<CardState> chosen) {
            if (self) {
                self->SelectRightCard(chosen);
            }
        });
    }
    InfoPopup::ShowModal(false);
}

void CardComparisonUIController::OpenPage() {
    InfoPopup::OpenPage();
    BalanceListening::Listen(*this, balanceListener_,
                             [this](const std::string& text) { UpdateMediumCurrency(text); });
    for (UI_CardDetails* panel : {cardDetailsLeft.get(), cardDetailsRight.get()}) {
        if (panel != nullptr) {
            panel->ApplyData();
        }
    }
    // The layout coroutine is started only while the object is active in the hierarchy.
    if (contentView && gameObject().activeInHierarchy()) {
        StartCoroutine(_UpdateLayout(contentView.get()));
    }
}

void CardComparisonUIController::UpdateMediumCurrency(const std::string& newValue) {
    if (mediumCurrencyText) {
        mediumCurrencyText->SetText(newValue);
    }
    // A changed balance can make an upgrade affordable or not, so both panels check their buttons
    // again.
    for (UI_CardDetails* panel : {cardDetailsLeft.get(), cardDetailsRight.get()}) {
        if (panel != nullptr) {
            panel->UpdateUpgradeButtonAffordability();
        }
    }
}

void CardComparisonUIController::SelectRightCard(const std::shared_ptr<CardState>& cardState) {
    // The panel reports a plain CardState; anything that is not a tower card is ignored and the
    // page stays open.
    const std::shared_ptr<TowerCardState> tower = std::dynamic_pointer_cast<TowerCardState>(cardState);
    if (!tower || !gameController) {
        return;
    }
    if (gameController->cardController) {
        gameController->cardController->SetActiveCard(tower);
    }
    // The tutorial step is ended before Close, because AllowedToClose refuses while the stage is
    // SWITCHTOWER4.
    if (gameController->tutorialController) {
        gameController->tutorialController->EndSwitchTower4();
    }
    Close();
}

bool CardComparisonUIController::AllowedToClose() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    return InfoPopup::AllowedToClose() &&
           (tutorial == nullptr || tutorial->CurrentTutorial() != TutorialStage::SWITCHTOWER4);
}

// A visible collection page is enough by itself; otherwise the base popup's conditions decide.
bool CardComparisonUIController::WaitForConditions() const {
    const IInfoScript* info = InfoUI();
    const CollectionUIController* collection = info != nullptr ? info->collectionUI() : nullptr;
    return (collection != nullptr && collection->IsVisible()) || InfoPopup::WaitForConditions();
}

void CardComparisonUIController::Close() {
    // A refused close changes nothing: the page stays and goes on listening for the balance.
    if (!AllowedToClose()) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    InfoPopup::Close();
    if (IInfoScript* info = InfoUI()) {
        info->CloseCardInspection();
    }
    BalanceListening::Stop(*this, balanceListener_);
}

engine::Transform* CardComparisonUIController::TutorialSelectButtonTarget() const {
    return cardDetailsRight ? cardDetailsRight->TutorialSelectButtonTarget() : nullptr;
}

} // namespace vyr
