/*
 * Runs the page that shows one card's details and offers its upgrade. ShowModal hands the card and
 * the callback to the details panel, and OpenPage applies them and starts listening to the
 * balance, whose changes refresh the text and the upgrade button. HandleUpdate watches for the
 * roulette upgrade that a tutorial step waits for, while AllowedToClose keeps the page open during
 * certain steps. Close undoes the listening, so opening and closing belong in pairs.
 */
#include "cards/CardOverviewUIController.h"

#include "cards/BalanceListening.h"
#include "cards/CardController.h"
#include "cards/CardUIScript.h"
#include "cards/UI_CardDetails.h"
#include "game/CardData.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "tutorial/TutorialController.h"

#include <utility>

namespace vyr {

using S = TutorialStage;

void CardOverviewUIController::OnInitialize() {
    InfoPopup::OnInitialize();
    if (cardDetailsLeft) {
        cardDetailsLeft->Initialize(*this);
    }
}

void CardOverviewUIController::ShowModal(CardUIScript& cardUI, OnSelectCallback onSelect) {
    // The data is handed over before the base class shows the page, so that it is in place when
    // OpenPage calls ApplyData.
    if (cardDetailsLeft) {
        cardDetailsLeft->SetData(cardUI.CardState(), cardUI.Added(), std::move(onSelect));
    }
    InfoPopup::ShowModal(false);
}

void CardOverviewUIController::OpenPage() {
    InfoPopup::OpenPage();
    // The callback captures this page, so the listener must not outlive it; balanceListener_ is
    // kept so that Close can end the listening.
    BalanceListening::Listen(*this, balanceListener_,
                             [this](const std::string& text) { UpdateMediumCurrency(text); });
    if (cardDetailsLeft) {
        cardDetailsLeft->ApplyData();
    }
    // The layout coroutine is started only while the page is active in the hierarchy, since it
    // runs on this object.
    if (contentView && gameObject().activeInHierarchy()) {
        StartCoroutine(_UpdateLayout(contentView.get()));
    }
}

void CardOverviewUIController::UpdateMediumCurrency(const std::string& newValue) {
    if (mediumCurrencyText) {
        mediumCurrencyText->SetText(newValue);
    }
    // A new balance can make the upgrade affordable or put it out of reach, so the button is
    // checked again with every change.
    if (cardDetailsLeft) {
        cardDetailsLeft->UpdateUpgradeButtonAffordability();
    }
}

void CardOverviewUIController::HandleUpdate() {
    InfoPopup::HandleUpdate();
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial == nullptr || tutorial->CurrentTutorial() != S::ROULETTEUPGRADE3 ||
        !gameController->cardController) {
        return;
    }
    const CardController& cards = *gameController->cardController;
    // A roulette card that is absent from the collection counts as not upgraded, just like one at
    // level 0; the step ends at the first non-zero level seen.
    const auto roulette = cards.collection.find(CardID::C_Roulette);
    if (roulette != cards.collection.end() && roulette->second.level != 0) {
        tutorial->EndRouletteUpgrade3();
    }
}

bool CardOverviewUIController::AllowedToClose() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // Both the base class and the tutorial must agree. Without a tutorial controller only the base
    // class decides.
    return InfoPopup::AllowedToClose() &&
           (tutorial == nullptr ||
            !tutorial->IsInTutorial({S::ROULETTEUPGRADE3, S::STCUPGRADE3, S::STCUPGRADE4,
                                     S::ARMORBREAKING_SWITCH4, S::AA_TOWER_SWITCH4}));
}

void CardOverviewUIController::Close() {
    // Checked before anything else, so a refused close makes no sound, ends no tutorial step and
    // leaves the balance listener running.
    if (!AllowedToClose()) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    if (TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr) {
        // Both steps are reported as ended on each close, without checking here which stage is
        // current.
        tutorial->EndRouletteUpgrade4();
        tutorial->EndSTCUpgrade5();
    }
    InfoPopup::Close();
    if (IInfoScript* info = InfoUI()) {
        info->OnCloseCardOverview();
    }
    BalanceListening::Stop(*this, balanceListener_);
}

engine::Transform* CardOverviewUIController::TutorialUpgradeButtonTarget() const {
    return cardDetailsLeft ? cardDetailsLeft->TutorialUpgradeButtonTarget() : nullptr;
}

engine::Transform* CardOverviewUIController::TutorialSelectButtonTarget() const {
    return cardDetailsLeft ? cardDetailsLeft->TutorialSelectButtonTarget() : nullptr;
}

} // namespace vyr
