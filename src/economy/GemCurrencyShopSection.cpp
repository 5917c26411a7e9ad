/*
 * Turns a list of gem pack ids into a row of buttons and sits between those buttons and the shop
 * screen around them. Initialize stores the parent and sets up the row; a click then comes back
 * through OnBuyGems to the store's Buy, and a completed purchase through OnPurchase to the parent.
 * Prices and gem amounts are not held here: a refresh asks the visible packs to read them again.
 */
#include "economy/GemCurrencyShopSection.h"

#include "economy/IAP_Pack.h"
#include "economy/IHandleIAP_Pack.h"
#include "economy/Purchaser.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/IGameController.h"
#include "tutorial/TutorialController.h"

namespace vyr {

engine::Transform* GemCurrencyShopSection::ParticleTarget() const {
    return shopController != nullptr ? shopController->TargetHardCurrency() : nullptr;
}

void GemCurrencyShopSection::Initialize(IHandleIAP_Pack& parent) {
    // The first parent is kept: a later call with another one sets the packs up again but still
    // reports purchases to the first.
    if (shopController == nullptr) {
        shopController = &parent;
    }
    if (vyr::IGameController* gc = parent.GameController()) {
        GameBehaviour::Initialize(*gc);
    }
    InitializeAllGempacks();
}

void GemCurrencyShopSection::InitializeAllGempacks() {
    InitializeSet({IAP_GemPackID::Small, IAP_GemPackID::Medium, IAP_GemPackID::Large, IAP_GemPackID::Huge,
                   IAP_GemPackID::Mega, IAP_GemPackID::Giga});
}

void GemCurrencyShopSection::InitializeSet(const std::vector<IAP_GemPackID>& showThese) {
    // A null button still uses up its index, so the id at that place is not shown. With eight
    // buttons and six ids, buttons 6 and 7 are hidden; with four buttons, the last two ids have no
    // place.
    for (std::size_t i = 0; i < buyGems.size(); ++i) {
        IAP_Pack* pack = buyGems[i].get();
        if (pack == nullptr) {
            continue;
        }
        if (i < showThese.size()) {
            pack->gameObject().SetActive(true);
            pack->Initialize(
                *this, [this](IAP_Pack& bought) { OnBuyGems(bought); },
                [this](IAP_Pack& bought) { OnPurchase(bought); }, showThese[i]);
        } else {
            pack->gameObject().SetActive(false);
        }
    }
}

void GemCurrencyShopSection::UpdatePacks() {
    Purchaser* purchaser = gameController ? gameController->PurchaserIAP() : nullptr;
    if (purchaser != nullptr) {
        UpdateShopData(*purchaser, GameSettings().iapSettings().packData);
    } else {
        // Without the purchase controller the amounts still show; the prices wait for the store.
        RefreshVisiblePacks();
    }
}

// Both arguments go unused; the packs look up the store and the pack data themselves.
void GemCurrencyShopSection::UpdateShopData(Purchaser&, const IAPPackData&) {
    RefreshVisiblePacks();
}

void GemCurrencyShopSection::RefreshVisiblePacks() {
    for (const engine::Ref<IAP_Pack>& pack : buyGems) {
        if (pack && pack->gameObject().activeSelf()) {
            pack->UpdateShopdata();
        }
    }
}

void GemCurrencyShopSection::OnBuyGems(IAP_Pack& pack) {
    // During this tutorial stage a click is dropped before it reaches the store.
    if (!gameController || Tutorial().CurrentTutorial() == TutorialStage::BUYLOOTBOX3) {
        return;
    }
    if (Purchaser* purchaser = gameController->PurchaserIAP()) {
        purchaser->Buy(pack);
    }
}

void GemCurrencyShopSection::OnPurchase(IAP_Pack& pack) {
    if (shopController != nullptr) {
        shopController->OnPurchase(pack);
    }
}

} // namespace vyr
