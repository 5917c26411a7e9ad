/*
 * Sells the cards and medium currency still missing for one card upgrade, paid in gems. Initialize
 * stores the amounts and the callback, RefreshUI shows them and works out gemsCost, and
 * TryBuyWithGems charges that stored price instead of computing it again. When the gems fall
 * short, the quick shop opens and its callback only refreshes this page, so the purchase takes
 * another press.
 */
#include "economy/UI_InstantBuy.h"

#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "engine/Image.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"
#include "services/CardSetup.h"
#include "towers/CardState.h"
#include "tutorial/TutorialController.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace vyr {

namespace {

void Write(const engine::Ref<SetTextCore>& text, const std::string& value) {
    if (text) {
        text->SetTextNoFormat(value);
    }
}

} // namespace

void UI_InstantBuy::Initialize(GameBehaviour& parent, CardID card, int cards, int brushes,
                               std::function<void()> onSuccess) {
    InfoPopup::Initialize(parent);
    cardIDToGive = card;
    cardsToGive = cards;
    brushesToGive = brushes;
    onResourcesBought = std::move(onSuccess);
    // The price is worked out from the card and amounts, so they have to be stored before this
    // call.
    RefreshUI();
}

void UI_InstantBuy::RefreshUI() {
    if (!gameController) {
        return;
    }
    const std::shared_ptr<CardState> state =
        gameController->cardController ? gameController->cardController.context()->GetCardState(cardIDToGive)
                                       : nullptr;
    const PremiumCurrencyController* premium = gameController->premium.get();
    if (premium != nullptr) {
        Write(gemsText, premium->Balance().ToString());
    }
    if (state && state->definition != nullptr && towerImage) {
        towerImage->sprite = state->definition->cardVisual;
    }
    // Levels count from 1 for the player.
    const int level = state ? state->Level() : 0;
    Write(oldLevelText, std::to_string(level + 1));
    // A stored level of 3 shows as 4 and 5; without a card state the page shows 1 and 2.
    Write(newLevelText, std::to_string(level + 2));
    Write(cardsRemainingText, std::to_string(cardsToGive));
    Write(brushRemainingText, std::to_string(brushesToGive));
    const CardRarity rarity = state ? state->GetRarity() : CardRarity::Common;
    // Without settings nothing is priced, so nothing can be bought.
    const AppContext* app = AppContext::Current();
    if (app == nullptr || !app->gameSettings) {
        return;
    }
    gemsCost = GameSettings().ResourceConversion().GetConversionCost(cardsToGive, rarity, brushesToGive);
    if (gemsCostText) {
        gemsCostText->SetTextNoFormat(std::to_string(gemsCost));
        // Without a premium controller the price still appears, in the colour for insufficient
        // currency.
        const bool affordable =
            premium != nullptr && premium->CanAffordPremium(BigValue(static_cast<double>(gemsCost)));
        const auto& colours = ArtSettings().cardOverview;
        gemsCostText->SetColor(affordable ? colours.colorNormal : colours.colorInsufficientCurrency);
    }
}

void UI_InstantBuy::TryBuyWithGems() {
    if (!IsVisible() || !isRequested || !gameController) {
        return;
    }
    if (const vyr::AudioController* audio = audioController()) {
        audio->PlayButtonSound();
    }
    // The button sound has already played, so a press before free gems are unlocked is heard but
    // buys nothing. A missing tutorial controller counts as locked.
    if (!gameController->tutorialController || !gameController->tutorialController->HasUnlockedFreeGems()) {
        return;
    }
    PremiumCurrencyController* premium = gameController->premium.get();
    const AppContext* app = AppContext::Current();
    // Unpriced without settings: nothing is given.
    if (premium == nullptr || app == nullptr || !app->gameSettings) {
        return;
    }
    const BigValue cost(static_cast<double>(gemsCost));
    if (!premium->CanAffordPremium(cost)) {
        // The quick shop asks for the full price and closes once the balance covers it.
        if (UI_QuickShop* quickShop = InfoUI() != nullptr ? InfoUI()->getGems() : nullptr) {
            // The shop runs its callback later, when this page may be gone, so the lambda keeps a
            // Ref and tests it instead of capturing the raw pointer.
            engine::Ref<UI_InstantBuy> self = *this;
            quickShop->ShowModal(
                CurrencyType::Hard, cost,
                [self] {
                    if (self) {
                        self->RefreshUI();
                    }
                },
                true);
        }
        return;
    }
    // Each refusal returns before this point, so a press that is turned down neither spends gems
    // nor hands anything out.
    premium->SpendPremiumCurrency(cost, ResourceItemType::InstantBuy, "N/A");
    if (ICardController* cards = gameController->cardController.context()) {
        // AddCard is called once per copy: with cardsToGive at 3 it runs three times, and at 0 not
        // at all.
        for (int i = 0; i < cardsToGive; ++i) {
            cards->AddCard(cardIDToGive);
        }
    }
    if (MediumCurrencyController* medium = gameController->mediumCurrency.get()) {
        medium->GainCurrency(BigValue(static_cast<double>(brushesToGive)), MediumCurrencySource::InstantBuy,
                             "N/A");
    }
    Close();
    if (onResourcesBought) {
        // The member is emptied before the call, so the callback cannot run twice, and one stored
        // by a new Initialize during the call is not wiped afterwards.
        std::function<void()> callback = std::exchange(onResourcesBought, nullptr);
        callback();
    }
}

} // namespace vyr
