/*
 * Runs a store button from set-up to the reported purchase. UpdatePurchasingAvailable compares the
 * store's readiness with the last known one on each running frame and redraws the button when it
 * flips; the price is fetched on that same path. A click goes to the delegate given at Initialize,
 * and OnSuccesfullPurchase later tells the other callback that the purchase went through.
 */
#include "economy/IAP_Pack.h"

#include "economy/Purchaser.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/IAP_Catalog.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"

namespace vyr {

void IAP_Pack::Initialize(GameBehaviour& parent, OnIAPPackAction onBuyClick, OnIAPPackAction callback,
                          IAP_GemPackID id) {
    GameBehaviour::Initialize(parent);
    onBuyClickDelegate = std::move(onBuyClick);
    onPurchaseCallback = std::move(callback);
    gemPackID_ = id;
    if (graphic && gameController) {
        if (const std::string* sprite = ArtSettings().iAPVisuals.GetIAPSprite(id)) {
            graphic->overrideSprite = *sprite;
        }
    }
    // Hidden until the visuals are next redrawn with the store ready, so no unset price shows.
    if (setPrice) {
        setPrice->gameObject().SetActive(false);
    }
}

void IAP_Pack::OnInitialize() {
    // The normal sprite has to be saved before the visuals run, as they overwrite the image's
    // sprite with the normal or the unavailable one.
    if (buttonImage) {
        buttonSpriteNormal = buttonImage->sprite;
    }
    UpdatePurchasingAvailableVisuals();
}

void IAP_Pack::SubscribeClickEvents() {
    if (button) {
        // Removing first keeps a single subscription when this is called more than once; otherwise
        // one click would run BuyPack twice.
        button->onClick.RemoveListener(this, &IAP_Pack::BuyPack);
        button->onClick.AddListener(this, &IAP_Pack::BuyPack);
    }
}

void IAP_Pack::OnEnable() {
    if (IsRunning()) {
        // The flag is set to the opposite of the real state, so the comparison in
        // UpdatePurchasingAvailable sees a change and redraws even if the store is as it was
        // before.
        purchaserAvailable = !StoreInitialized();
        UpdatePurchasingAvailable();
    }
}

void IAP_Pack::HandleUpdate() {
    if (IsRunning()) {
        UpdatePurchasingAvailable();
    }
}

bool IAP_Pack::StoreInitialized() const {
    const Purchaser* store = gameController ? gameController->PurchaserIAP() : nullptr;
    return store != nullptr && store->IsInitialized();
}

int IAP_Pack::GemValue() const {
    if (gemPackID_ == IAP_GemPackID::INVALID || !IsRunning()) {
        return 0;
    }
    return const_cast<IAP_Pack*>(this)->GameSettings().iapSettings().packData.GetValue(gemPackID_);
}

void IAP_Pack::UpdateShopdata() {
    UpdateCost();
    UpdateGemValue(GemValue());
    onSetSpecialCardAmount.Invoke(specialCardAmount);
}

void IAP_Pack::UpdateCost() {
    Purchaser* store = gameController ? gameController->PurchaserIAP() : nullptr;
    if (store == nullptr) {
        return;
    }
    const std::string cost = GetCost(*store);
    if (setPrice) {
        setPrice->SetText(cost);
    }
    onChangeCost.Invoke(cost);
}

std::string IAP_Pack::GetCost(Purchaser& store) const {
    const IAP_ProductID product = IAP_Catalog::GetStoreID(gemPackID_);
    return product != IAP_ProductID::INVALID ? store.GetLocalizedPrice(product) : std::string();
}

void IAP_Pack::UpdatePurchasingAvailable() {
    const bool available = StoreInitialized();
    if (available != purchaserAvailable) {
        purchaserAvailable = available;
        UpdatePurchasingAvailableVisuals();
    }
}

void IAP_Pack::UpdatePurchasingAvailableVisuals() {
    if (button) {
        button->SetInteractable(purchaserAvailable);
    }
    if (buttonImage) {
        buttonImage->sprite = purchaserAvailable || !gameController
                                  ? buttonSpriteNormal
                                  : ArtSettings().iAPVisuals.buyButtonSpritePurchasingUnavailable;
    }
    if (setPrice) {
        setPrice->gameObject().SetActive(purchaserAvailable);
    }
    if (!purchaserAvailable) {
        onPurchasingUnavailable.Invoke();
        return;
    }
    onPurchasingAvailable.Invoke();
    UpdateCost();
}

void IAP_Pack::OnSuccesfullPurchase() {
    // The event is for a pack on screen; the callback runs for a hidden one too, so the purchase
    // is still reported.
    if (gameObject().activeInHierarchy()) {
        onPurchase.Invoke();
    }
    if (onPurchaseCallback) {
        onPurchaseCallback(*this);
    }
}

void IAP_Pack::UpdateGemValue(int reward) {
    // A reward of 0 or less leaves the old text standing, yet amount and the event still take the
    // new value.
    if (reward > 0 && setAmount) {
        setAmount->SetText(reward);
    }
    amount = reward;
    onChangeReward.Invoke(reward);
}

void IAP_Pack::BuyPack() {
    PlayButtonSound();
    if (onBuyClickDelegate) {
        onBuyClickDelegate(*this);
    }
}

} // namespace vyr
