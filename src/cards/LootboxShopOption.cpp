/*
 * Sets up one shop box from its catalogue definition, found by lootBoxName, and opens that box's
 * information popup on request. OnInitialize first keeps the button's plain look, then resolves
 * the definition, fills the counts and picks the gift or plain styling. The stored definition is
 * what OpenLootboxInfo later hands to the popup, so initialization has to come first.
 */
#include "cards/LootboxShopOption.h"

#include "cards/LootboxShopSection.h"
#include "cards/LootboxStyling.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/BaseLootboxDefinition.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/SetTextCore.h"
#include "lib/TextFormat.h"
#include "platform/RichText.h"
#include "tutorial/TutorialController.h"

#include <stdexcept>

namespace vyr {

void LootboxShopOption::OnInitialize() {
    buyButtonImage = LootboxStyling::BuyButtonImage(buyButton.get());
    // Sprite and material must be read before ApplyBuyButton below, which may replace both and
    // needs them as the plain look.
    buyButtonSpriteNormal = buyButtonImage->sprite;
    buyTextFontMaterial = buyText ? buyText->fontSharedMaterial : nullptr;
    definition = GameSettings().lootboxes.FindBox(lootBoxName);
    if (definition == nullptr) {
        throw std::logic_error(TextFormat::Format(NoDefinitionError, lootBoxName));
    }
    if (cardCountText) {
        cardCountText->SetText(std::to_string(definition->BaseCount()));
    }
    premiumCardCount = definition->PremiumCount();
    if (cardExtraPremium) {
        cardExtraPremium->SetText(std::to_string(premiumCardCount));
    }

    const bool gift = definition->BoxType() == LootBoxType::Gift;
    LootboxStyling::Show(borderPremium, gift);
    LootboxStyling::Show(borderNormal, !gift);
    LootboxStyling::Show(cardCrown.get(), gift);
    LootboxStyling::Show(buyCrown.get(), gift);
    // A gift box without premium cards still gets its crowns, but no count reading 0.
    LootboxStyling::Show(cardExtraPremium.get(), gift && premiumCardCount > 0);
    // Without art settings the button keeps the look it had.
    if (gameController->artSettings) {
        LootboxStyling::ApplyBuyButton(gift, *buyButtonImage, buyText.get(), buyButtonSpriteNormal,
                                       buyTextFontMaterial, ArtSettings().Shop());
    }
}

void LootboxShopOption::OpenLootboxInfo() {
    if (LootboxShopSection::InTutorialStep(gameController.context(),
                                           {TutorialStage::BUYLOOTBOX2, TutorialStage::BUYLOOTBOX3})) {
        return;
    }
    // The click sounds even when there is no popup to fill.
    PlayButtonSound();
    if (gameController->infoBox) {
        gameController->infoBox->PushLootboxInfo(definition);
    }
}

} // namespace vyr
