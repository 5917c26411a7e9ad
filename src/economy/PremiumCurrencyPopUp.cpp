/*
 * Shows the gems a new player gets for free and pays them out once, then hands over to the lootbox
 * tutorial. The OK button and the back button both end in ReceivePremiumUnlock, which sets the
 * tutorial's flag, adds and saves the gems, and schedules CloseAndStartTutorial. That step closes
 * the popup and leaves the next delay to the tutorial controller.
 */
#include "economy/PremiumCurrencyPopUp.h"

#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "game/GameSettings.h"
#include "game/IBottomGUIController.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IInfoScript.h"
#include "game/particleAttractorMove.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/AudioController.h"
#include "tutorial/TutorialController.h"

#include <exception>

namespace vyr {

PremiumCurrencyPopUp::PremiumCurrencyPopUp() {
    // Invoke finds methods by these texts, so they must match the names used in the timed calls.
    RegisterInvokable("CloseAndStartTutorial", &PremiumCurrencyPopUp::CloseAndStartTutorial);
    RegisterInvokable("StartLootboxTutorial", &PremiumCurrencyPopUp::StartLootboxTutorial);
}

void PremiumCurrencyPopUp::OnInitialize() {
    InfoPopup::OnInitialize();
    IInGameMenu* menu = gameController ? gameController->inGameMenu.context() : nullptr;
    if (particleAttractor && menu != nullptr && menu->bottomGUI) {
        particleAttractor->target = menu->bottomGUI.context()->currencyParticlesTarget;
    }
}

// The event only announces the amount for display; the balance changes later, in
// ReceivePremiumUnlock.
void PremiumCurrencyPopUp::OpenPage() {
    InfoPopup::OpenPage();
    if (gameController) {
        onChangePremiumCurrency.Invoke(GameSettings().rewardUnlockShop);
    }
    if (AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

engine::Routine PremiumCurrencyPopUp::_ShowInfoPopup() {
    co_await engine::WaitForSeconds(0.25f);
    co_await InfoPopup::_ShowInfoPopup();
}

// Back claims the gems just as OK does, so the popup cannot be dismissed without them.
bool PremiumCurrencyPopUp::HandleBackButton() {
    ReceivePremiumUnlock();
    return true;
}

// The flag is checked first and set before the gain, so a second press, or back after OK, returns
// here and pays nothing.
void PremiumCurrencyPopUp::ReceivePremiumUnlock() {
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial == nullptr || tutorial->HasUnlockedFreeGems()) {
        return;
    }
    try {
        tutorial->SetUnlockedFreeGems();
        IInGameMenu* menu = gameController->inGameMenu.context();
        if (menu != nullptr && menu->bottomGUI) {
            menu->bottomGUI.context()->EnableCardCollection();
        }
        // Gained now rather than a moment later, and written with the flag.
        if (PremiumCurrencyController* premium = gameController->premium.get()) {
            premium->GainPremiumCurrency(BigValue(GameSettings().rewardUnlockShop), ResourceItemType::Loot,
                                         GainSource, true);
            premium->Save();
        }
        tutorial->SaveData();
        SaveGame().Save();
        onVisualizePremiumCurrency.Invoke();
        if (okButton) {
            okButton->SetInteractable(false);
        }
    } catch (const std::exception& error) {
        DevLog::Log(this, "[Premium Currency Popup] Something went wrong here\n {0}", error.what());
    }
    // Runs after a caught error too, so the popup still closes. With delayClose at 0.5 the popup
    // closes after half a second and the tutorial follows about half a second later.
    Invoke("CloseAndStartTutorial", delayClose);
}

void PremiumCurrencyPopUp::CloseAndStartTutorial() {
    Close();
    if (gameController && gameController->infoBox) {
        gameController->infoBox->CloseInfoBox(false);
    }
    // A lazily loaded popup is destroyed once closed, before the delay ends: the tutorial, which outlives
    // it, keeps the timed start.
    if (gameController && gameController->tutorialController) {
        gameController->tutorialController->Invoke(TutorialController::StartBuyLootbox1Name, delayClose);
    }
}

void PremiumCurrencyPopUp::StartLootboxTutorial() {
    if (gameController && gameController->tutorialController) {
        gameController->tutorialController->StartBuyLootbox1();
    }
}

} // namespace vyr
