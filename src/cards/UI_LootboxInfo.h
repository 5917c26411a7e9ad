#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"
#include "game/LootBoxType.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Material;
} // namespace engine

namespace platform {
class RichText;
}

namespace vyr {

class BaseLootboxDefinition;
class LootboxShopSection;
class SetTextCore;

// What a lootbox can hold (lazily loaded page): its title, picture, card counts, the medium currency it
// may give and its guaranteed special cards, with the box's buy button or, for the gift box, its gift
// buttons.
class UI_LootboxInfo : public InfoPopup {
public:
    engine::Ref<engine::GameObject> bannerNormal;
    engine::Ref<engine::GameObject> bannerPremium;
    engine::Ref<SetTextCore> titleText;
    engine::Ref<SetTextCore> titleTextPremium;
    engine::Ref<engine::GameObject> borderNormal;
    engine::Ref<engine::GameObject> borderPremium;
    engine::Ref<engine::GameObject> boxBasic;
    engine::Ref<engine::GameObject> boxPower;
    engine::Ref<engine::GameObject> boxFree;
    engine::Ref<engine::GameObject> boxUltra;
    engine::Ref<engine::GameObject> brushAmountContainer;
    engine::Ref<SetTextCore> brushAmountText;
    engine::Ref<engine::Image> cardAmountCrown;
    engine::Ref<SetTextCore> cardAmountText;
    engine::Ref<SetTextCore> cardAmountExtraText;
    engine::Ref<engine::GameObject> guaranteedCardsContainer;
    engine::Ref<engine::GameObject> guaranteedRareContainer;
    engine::Ref<SetTextCore> guaranteedRareText;
    engine::Ref<engine::GameObject> guaranteedEpicContainer;
    engine::Ref<SetTextCore> guaranteedEpicText;
    engine::Ref<engine::Image> buyCrown;
    // Its target graphic must be an image.
    engine::Ref<engine::Button> buyButton;
    engine::Ref<SetTextCore> costText;
    engine::Ref<platform::RichText> costTextMesh;
    engine::Ref<engine::Image> giftClaimCrown;
    engine::Ref<engine::GameObject> giftClaimButton;
    engine::Ref<engine::GameObject> giftRVButton;
    engine::Ref<engine::GameObject> giftRVOfflineImage;
    engine::Ref<engine::GameObject> giftUnavailableImage;
    engine::Ref<SetTextCore> giftUnavailableTimerText;

    // The localization term of a box type's title; empty for the types the popup cannot show.
    static const char* TitleTerm(LootBoxType type);

    using InfoPopup::Initialize;
    // Throws std::invalid_argument "Lootbox definition must not be null" without a definition and
    // std::logic_error for a buy button without an image.
    virtual void Initialize(GameBehaviour& parent, const BaseLootboxDefinition* lootbox);
    void HandleUpdate() override { UpdateButtonsUI(); }
    // The buy button, or the gift box's claim, video, no-video and countdown, from the gift state.
    void UpdateButtonsUI();

    // Buttons: each closes the popup.
    void BuyLootbox();
    void OpenFreeGiftLootbox();
    void StartGiftLootboxRV();

    engine::Ref<engine::Image> buyButtonImage;
    std::string buyButtonSpriteNormal;
    std::shared_ptr<engine::Material> buyTextFontMaterial;
    const BaseLootboxDefinition* definition = nullptr;
    int premiumCardCount = 0;

private:
    void ShowContents();
    LootboxShopSection* ShopSection() const;
};

} // namespace vyr
