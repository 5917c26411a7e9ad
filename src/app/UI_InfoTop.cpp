/*
 * Runs a page header that shows two currency balances, a close button and shortcuts into the shop.
 * Initialize stores the owning page and wires the buttons; OnEnable subscribes to balance changes
 * and OnDisable unsubscribes, with the two listener ids recording what is subscribed. Medium
 * currency changes are shown at once, premium ones after a delay. A tap on either balance closes
 * the owner, if the shop is not yet open or requested, and leads to the matching shop section.
 */
#include "app/UI_InfoTop.h"

#include "app/GameController.h"
#include "app/InfoScript.h"
#include "economy/MediumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "game/AspectRatioFix.h"
#include "game/IUseInfoTopUI.h"
#include "lib/EventExtensions.h"
#include "lib/SetTextCore.h"
#include "tutorial/TutorialController.h"

#include <stdexcept>

namespace vyr {

// The owner is kept as a pointer and captured by reference in the close handler, so it must stay
// alive as long as either can be used.
void UI_InfoTop::Initialize(IUseInfoTopUI& owner) {
    parent = &owner;
    if (vyr::IGameController* controller = owner.GameController()) {
        GameBehaviour::Initialize(*controller);
        // A header shown before its page set it up shows the balances now, not once they change.
        if (gameObject().activeInHierarchy() && mediumListener_ == 0 && gemListener_ == 0) {
            // An earlier OnEnable returned early because the header was not yet running. Both ids
            // being 0 shows that nothing is subscribed, so calling it here cannot register the
            // listeners twice.
            OnEnable();
        }
    } else {
        // With no controller the base initialisation is bypassed, and just the ratio lookup and
        // currency buttons are set up.
        OnInitialize();
    }
    if (buttonClose) {
        EventExtensions::AddLazyListener(buttonClose->onClick, engine::ListenerKey::Of(&owner),
                                         [&owner] { owner.ClickClose(); });
    }
}

// For callers that hold the page as a GameBehaviour; the cast finds its IUseInfoTopUI side, and an
// owner without one throws.
void UI_InfoTop::Initialize(GameBehaviour& owner) {
    if (auto* page = dynamic_cast<IUseInfoTopUI*>(&owner)) {
        Initialize(*page);
        return;
    }
    throw std::invalid_argument("Not an IUseInfoTopUI");
}

void UI_InfoTop::OnInitialize() {
    if (!ratioFix) {
        ratioFix = gameObject().GetComponentInChildren<AspectRatioFix>(true);
    }
    if (currencyButtonMedium) {
        EventExtensions::AddLazyListener(currencyButtonMedium->onClick, this,
                                         &UI_InfoTop::OnMediumCurrencyButtonClick);
    }
    if (currencyButtonHard) {
        EventExtensions::AddLazyListener(currencyButtonHard->onClick, this,
                                         &UI_InfoTop::OnHardCurrencyButtonClick);
    }
}

void UI_InfoTop::OnEnable() {
    // The object can be enabled before it has a controller, and the code below dereferences it.
    if (!IsRunning()) {
        return;
    }
    if (!mediumCurrency) {
        mediumCurrency = gameController->mediumCurrency;
    }
    if (mediumCurrency) {
        mediumListener_ = mediumCurrency->onCurrencyChanged.AddListener(
            [this](BigValue oldValue, BigValue newValue) { UpdateMediumCurrency(oldValue, newValue); });
        // The listener reports later changes, so the present balance has to be written here.
        if (setCurrencyMedium) {
            setCurrencyMedium->SetText(mediumCurrency->MediumCurrencyString());
        }
    }
    // Remembers the controller subscribed to, so that OnDisable removes the listener from that one
    // even if gameController has changed.
    gemController_ = gameController;
    gemListener_ = gameController.full().onPremiumCurrencyChange.AddListener(
        [this](std::string value) { UpdateHardCurrency(value); });
    if (setCurrencyHard) {
        setCurrencyHard->SetText(gameController->PremiumCurrencyString());
    }
}

void UI_InfoTop::OnDisable() {
    // An id of 0 means no subscription, which makes a disable without a completed enable harmless.
    // The ids are zeroed even if the source is gone, as Initialize tests them.
    if (mediumListener_ != 0 && mediumCurrency) {
        mediumCurrency->onCurrencyChanged.RemoveListener(mediumListener_);
    }
    mediumListener_ = 0;
    if (gemListener_ != 0 && gemController_) {
        gemController_->onPremiumCurrencyChange.RemoveListener(gemListener_);
    }
    gemListener_ = 0;
}

engine::Transform* UI_InfoTop::TargetCurrencyMedium() const {
    return setCurrencyMedium ? &setCurrencyMedium->transform() : nullptr;
}

engine::Transform* UI_InfoTop::TargetCurrencyHard() const {
    return setCurrencyHard ? &setCurrencyHard->transform() : nullptr;
}

engine::Transform* UI_InfoTop::TargetExit() const {
    return buttonClose ? &buttonClose->transform() : nullptr;
}

bool UI_InfoTop::ShowExit() const {
    // Looks at the whole hierarchy, so it can be false after SetShowExit(true) while a parent is
    // inactive.
    return buttonClose && buttonClose->gameObject().activeInHierarchy();
}

void UI_InfoTop::SetShowExit(bool show) {
    if (buttonClose) {
        buttonClose->gameObject().SetActive(show);
    }
}

bool UI_InfoTop::InteractableExit() const {
    return buttonClose && buttonClose->interactable();
}

void UI_InfoTop::SetInteractableExit(bool interactable) {
    if (buttonClose) {
        buttonClose->SetInteractable(interactable);
    }
}

void UI_InfoTop::ShowMediumCurrency(bool show) {
    if (setCurrencyMedium) {
        setCurrencyMedium->gameObject().SetActive(show);
    }
}

void UI_InfoTop::HandleUpdate() {
    if (banner) {
        banner->gameObject().SetActive(false);
    }
}

// Adds twice the banner's height to the target's vertical position: a y of -40 and a height of 50
// give -40 + 100 = 60. A missing part contributes 0. The call also hides the banner.
engine::Vector2 UI_InfoTop::GetPremiumSpace() {
    float y = 0.0f;
    if (ratioFix && ratioFix->target) {
        if (const engine::RectTransform* rect = engine::RectTransform::Of(ratioFix->target->gameObject())) {
            y = rect->anchoredPosition().y;
        }
    }
    if (banner) {
        y += 2.0f * banner->rect().height;
        banner->gameObject().SetActive(false);
    }
    return {0.0f, y};
}

void UI_InfoTop::UpdateMediumCurrency(const BigValue& /*oldValue*/, const BigValue& newValue) {
    if (setCurrencyMedium) {
        setCurrencyMedium->SetText(newValue.ValueString());
    }
}

void UI_InfoTop::UpdateHardCurrency(const std::string& newValue) {
    // A change that arrives while the header is hidden is dropped here; OnEnable reads the balance
    // afresh.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_ShowHardCurrency(newValue));
    }
}

// Takes the string by value because the coroutine outlives its caller's reference during the wait.
engine::Routine UI_InfoTop::_ShowHardCurrency(std::string value) {
    co_await engine::WaitForSeconds(delayPremiumCurrencyGain);
    if (setCurrencyHard) {
        setCurrencyHard->SetText(value);
    }
}

void UI_InfoTop::OnMediumCurrencyButtonClick() {
    ClickCurrency(CurrencyType::Medium);
}

void UI_InfoTop::OnHardCurrencyButtonClick() {
    ClickCurrency(CurrencyType::Hard);
}

void UI_InfoTop::ClickCurrency(CurrencyType type) {
    // Taps have no effect, not even a sound, until the tutorial reports the free gems as unlocked.
    if (gameController && Tutorial().HasUnlockedFreeGems()) {
        BlockInteractionGenericButton();
        PlayButtonSound();
        OpenShopForCurrency(type);
    }
}

void UI_InfoTop::OpenShopForCurrency(CurrencyType type) {
    UI_Shop* shop = gameController && gameController->infoBox ? gameController->infoBox->shopUI() : nullptr;
    if (shop == nullptr) {
        return;
    }
    // A shop already requested or visible is not reopened, and the owner stays open too; the
    // CantAfford call below happens in both cases.
    if (!shop->IsRequestedOrVisible()) {
        if (parent != nullptr) {
            parent->Close();
        }
        shop->ShowModal(true, type == CurrencyType::Hard ? UI_Shop::FocusOn::Gems
                                                         : UI_Shop::FocusOn::MediumCurrency);
    }
    shop->CantAfford(type);
}

} // namespace vyr
