/*
 * Shows one deal by writing its card, price and sold state into a single card view that is spawned
 * once and reused. The pool and the purchase callback have to be set before initialisation, since
 * the view is spawned there. Each update then overwrites the view, and a click only forwards to
 * the callback, so buying is decided elsewhere.
 */
#include "cards/DailyDealCardUI.h"

#include "cards/CardController.h"
#include "cards/CardEffectsController.h"
#include "cards/CardUIController.h"
#include "cards/CardUIScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"

#include <utility>

namespace vyr {

void DailyDealCardUI::Initialize(GameBehaviour& parent, CardUIController& pool,
                                 std::function<void()> startPurchaseCallback) {
    startPurchaseDelegate = std::move(startPurchaseCallback);
    cardController = pool;
    GameBehaviour::Initialize(parent);
}

void DailyDealCardUI::OnInitialize() {
    // Without a pool or a spawn point no view exists, and later updates touch only the price,
    // button and overlay.
    if (cardController && cardSpawnTransform) {
        // A stand-by view until the first deal is written into it.
        cardUI = cardController->Spawn(CardID::C_Money, *cardSpawnTransform,
                                       engine::Vector3(cardScale, cardScale, cardScale));
    }
    if (buyButton) {
        buyButton->SetActive(false);
    }
}

void DailyDealCardUI::UpdateDailyDeal(const PremiumCurrencyController::DailyDealInfo& info) {
    if (info.card && cardUI && gameController && gameController->cardController) {
        const DropResult& drop = info.card->dropResult;
        // A card without a state leaves the view showing its previous content, while the price and
        // sold state below still change.
        std::shared_ptr<CardState> state = gameController->cardController->GetCardState(drop.id);
        if (state) {
            cardUI->Setup(state, true, 0);
            if (state->Type() == CardType::ITEM) {
                cardUI->SetupItem(*state, drop);
            }
            const CardEffectsController* effects = gameController->CardEffects();
            cardUI->SetCardParticles(effects != nullptr ? effects->GetParticleSet(drop.id, true) : nullptr);
            cardUI->action = CardUIScript::ClickEventAction::None;
            if (cardUI->newSticker) {
                cardUI->newSticker->SetActive(false);
            }
            // The copies come from the deal's own amount; the drop result carries the value used
            // for item cards.
            cardUI->SetMultiplier(info.card->amount, true);
            cardUI->SetSoldState(info.purchased);
        }
    }
    if (buyButton) {
        buyButton->SetActive(!info.purchased);
    }
    if (textSetterPrice) {
        textSetterPrice->SetText(info.price);
    }
    if (soldOverlay) {
        soldOverlay->SetActive(info.purchased);
    }
}

void DailyDealCardUI::TriggerDailyDealPurchase() {
    if (startPurchaseDelegate) {
        startPurchaseDelegate();
    }
}

} // namespace vyr
