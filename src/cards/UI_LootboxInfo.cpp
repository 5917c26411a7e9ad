/*
 * Fills a popup that describes one lootbox and forwards its buttons to the shop. Initialize stores
 * the definition and writes the fixed contents once through ShowContents. The buttons depend on
 * state that can change while the popup is open, so UpdateButtonsUI recomputes them on every
 * HandleUpdate. Gift boxes differ throughout: they have their own styling, and claim, video or
 * countdown elements in place of a price. Purchases and gift openings are carried out by
 * LootboxShopSection, and each button handler also closes the popup.
 */
#include "cards/UI_LootboxInfo.h"

#include "cards/LootboxShopSection.h"
#include "cards/LootboxStyling.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/BaseLootboxDefinition.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "platform/RichText.h"
#include "services/LocalizationChange.h"

#include <stdexcept>

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    LootboxStyling::Show(object, shown);
}

// An unset text is skipped, so a layout can omit it.
void Write(const engine::Ref<SetTextCore>& text, const std::string& value) {
    if (text) {
        text->SetTextNoFormat(value);
    }
}

} // namespace

const char* UI_LootboxInfo::TitleTerm(LootBoxType type) {
    switch (type) {
    case LootBoxType::Beginner:
        return "basicBoxTitle";
    case LootBoxType::Intermediate:
        return "powerBoxTitle";
    case LootBoxType::Master:
        return "ultraBoxTitle";
    case LootBoxType::Gift:
        return "free";
    default:
        return "";
    }
}

void UI_LootboxInfo::Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox) {
    // Checked before anything is stored, so a failed call leaves the popup's fields as they were.
    if (lootbox == nullptr) {
        throw std::invalid_argument("Lootbox definition must not be null");
    }
    buyButtonImage = LootboxStyling::BuyButtonImage(buyButton.get());
    // The sprite and font material are recorded before ShowContents runs, because it passes them
    // to ApplyBuyButton as the normal look while that call restyles the button.
    buyButtonSpriteNormal = buyButtonImage->sprite;
    buyTextFontMaterial = costTextMesh ? costTextMesh->fontSharedMaterial : nullptr;
    InfoPopup::Initialize(parent);
    // ShowContents dereferences the definition without a test, so it must be set first. Until then
    // UpdateButtonsUI returns early.
    definition = lootbox;
    ShowContents();
}

void UI_LootboxInfo::ShowContents() {
    const LootBoxType type = definition->BoxType();
    const std::string title = LocalizationChange::Translate(TitleTerm(type));
    Write(titleText, title);
    Write(titleTextPremium, title);
    Show(boxBasic, type == LootBoxType::Beginner);
    Show(boxPower, type == LootBoxType::Intermediate);
    Show(boxFree, type == LootBoxType::Gift);
    Show(boxUltra, type == LootBoxType::Master);

    const MinMaxInt range = definition->GetPotentialMediumCurrencyDrop(*gameController);
    // Only a range of 0 to 0 hides the amount. A range of 0 to 30 still shows as "0-30", and 50 to
    // 80 as "50-80".
    const bool brushes = range.min != 0 || range.max != 0;
    Show(brushAmountContainer, brushes);
    if (brushes) {
        Write(brushAmountText, std::to_string(range.min) + "-" + std::to_string(range.max));
    }
    Write(cardAmountText, std::to_string(definition->BaseCount()));
    premiumCardCount = definition->PremiumCount();
    Write(cardAmountExtraText, std::to_string(premiumCardCount));

    // The gift box has its own styling; its extra-card count shows only when it has extra cards.
    const bool gift = type == LootBoxType::Gift;
    // Banner and border come as pairs, and switching both halves from the same flag keeps exactly
    // one of each visible.
    Show(bannerPremium, gift);
    Show(borderPremium, gift);
    Show(bannerNormal, !gift);
    Show(borderNormal, !gift);
    LootboxStyling::Show(cardAmountExtraText.get(), gift && premiumCardCount > 0);
    for (engine::Image* crown : {cardAmountCrown.get(), buyCrown.get(), giftClaimCrown.get()}) {
        LootboxStyling::Show(crown, gift);
    }
    // Without art settings the button is not restyled and keeps the look it has.
    if (gameController->artSettings) {
        LootboxStyling::ApplyBuyButton(gift, *buyButtonImage, costTextMesh.get(), buyButtonSpriteNormal,
                                       buyTextFontMaterial, ArtSettings().Shop());
    }

    Show(guaranteedCardsContainer, type == LootBoxType::Intermediate || type == LootBoxType::Master);
    Show(guaranteedRareContainer, type == LootBoxType::Intermediate);
    // Both guarantee texts are written for every box type; the containers alone decide which one
    // is seen.
    Write(guaranteedRareText, std::to_string(LootboxShopSection::GuaranteedRareCards));
    Show(guaranteedEpicContainer, type == LootBoxType::Master);
    Write(guaranteedEpicText, std::to_string(LootboxShopSection::GuaranteedEpicCards));
}

void UI_LootboxInfo::UpdateButtonsUI() {
    if (definition == nullptr || !gameController) {
        return;
    }
    const bool gift = definition->BoxType() == LootBoxType::Gift;
    LootboxStyling::Show(buyButton.get(), !gift);
    if (!gift) {
        // Gift elements are hidden again on each update, so none can linger beside the buy button.
        for (const auto* part :
             {&giftClaimButton, &giftRVButton, &giftRVOfflineImage, &giftUnavailableImage}) {
            Show(*part, false);
        }
        // If no cost is configured for this type, the price text keeps its previous content.
        if (const LootboxCost* cost = GameSettings().GetLootboxCost(definition->BoxType());
            cost && costText) {
            costText->SetTextNoFormat(cost->cost.ToString());
        }
        return;
    }
    const PremiumCurrencyController* premium = gameController->premium.get();
    // Without a premium controller the gift counts as unavailable, and the countdown text is then
    // left untouched.
    const GiftLootboxState state = premium ? premium->GetGiftLootboxState() : GiftLootboxState::Unavailable;
    const bool video = LootboxStyling::GiftVideoReady(*gameController);
    Show(giftClaimButton, state == GiftLootboxState::Free);
    // The RV state shows one of two elements: the button when a video is ready, otherwise the
    // offline image. This can flip between updates as videos load or run out.
    Show(giftRVButton, state == GiftLootboxState::RV && video);
    Show(giftRVOfflineImage, state == GiftLootboxState::RV && !video);
    Show(giftUnavailableImage, state == GiftLootboxState::Unavailable);
    if (state == GiftLootboxState::Unavailable && premium && giftUnavailableTimerText) {
        giftUnavailableTimerText->SetTextNoFormat(premium->GetGiftCountdownTime());
    }
}

// Gives null when the controller, the info box or the shop page is absent; the gift handlers then
// only close the popup.
LootboxShopSection* UI_LootboxInfo::ShopSection() const {
    const UI_Shop* shop =
        gameController && gameController->infoBox ? gameController->infoBox->shopUI() : nullptr;
    return shop != nullptr ? shop->shopSectionLootbox.get() : nullptr;
}

void UI_LootboxInfo::BuyLootbox() {
    PlayButtonSound();
    if (definition != nullptr && gameController) {
        UI_Shop* shop = gameController->infoBox ? gameController->infoBox->shopUI() : nullptr;
        // The shop may be null here and is passed on as it is. The purchase is started before
        // closing, while the gift handlers below close first.
        LootboxShopSection::BuyLootbox(*gameController, shop, definition->BoxType());
    }
    Close();
}

void UI_LootboxInfo::OpenFreeGiftLootbox() {
    Close();
    if (LootboxShopSection* section = ShopSection()) {
        section->OpenFreeGiftLootbox();
    }
}

void UI_LootboxInfo::StartGiftLootboxRV() {
    Close();
    if (LootboxShopSection* section = ShopSection()) {
        section->StartGiftLootboxRV();
    }
}

} // namespace vyr
