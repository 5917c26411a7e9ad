/*
 * Polls each frame for a free lootbox to drive two indicators, and separately shows an awarded
 * amount after a delay. The amount waits in one field between the request and the delayed call,
 * which is registered by name during initialization.
 */
#include "economy/UI_ShopButton.h"

#include "economy/PremiumCurrencyController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/ExclamationMarker.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"

namespace vyr {

namespace {

constexpr const char* ShowBrushesName = "ShowBrushesAdded";

} // namespace

// The indicators and the amount start hidden, whatever state they were saved in.
void UI_ShopButton::OnInitialize() {
    RegisterInvokable(ShowBrushesName, &UI_ShopButton::ShowBrushesAdded);
    if (marker) {
        marker->ResetToFalse();
    }
    if (flair) {
        flair->SetActive(false);
    }
    if (animMediumCurrency) {
        animMediumCurrency->gameObject().SetActive(false);
    }
}

void UI_ShopButton::HandleUpdate() {
    if (!IsRunning()) {
        return;
    }
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    // Without a premium controller this is false, so the marker and flair are turned off.
    const bool freeBox = premium != nullptr && premium->CanReceiveFreeLootbox();
    if (marker) {
        marker->SetState(freeBox);
    }
    if (flair && flair->activeSelf() != freeBox) {
        flair->SetActive(freeBox);
    }
}

// A request made while the button is inactive is dropped, not kept for later. A second request
// within the delay replaces the pending amount.
void UI_ShopButton::ShowDelayedBrushesAdded(int amount) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    pendingAmount_ = amount;
    Invoke(ShowBrushesName, delayMediumCurrencyAmount);
}

// The text is written before the object appears, so an earlier amount does not flash up. The
// object is activated before its animator gets the trigger.
void UI_ShopButton::ShowBrushesAdded() {
    if (setMediumCurrencyAmount) {
        setMediumCurrencyAmount->SetText(pendingAmount_);
    }
    if (animMediumCurrency) {
        animMediumCurrency->gameObject().SetActive(true);
        animMediumCurrency->SetTrigger(ShowTrigger);
    }
}

} // namespace vyr
