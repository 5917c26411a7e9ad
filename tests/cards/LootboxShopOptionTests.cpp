/*
 * Checks what Initialize does to a shop option: it finds the box named by lootBoxName, shows its
 * card count, picks gift or plain styling, and throws a logic_error when the box or the button's
 * image can't be found. The fixture builds the catalogue, the art settings and the parts first,
 * because Initialize reads them all. Each test then sets the name, initialises the option and
 * inspects the parts.
 */
#include "app/GameController.h"
#include "cards/LootboxShopOption.h"
#include "cards/LootboxWorld.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "game/ArtSettings.h"
#include "platform/RichText.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::LootBoxType;
using DropCard = vyr::CoreLootboxFunctions::DropCard;

// A shop option with every part, over a catalogue of a Beginner box and a gift box, both with two extra
// cards.
struct OptionFixture : ::testing::Test {
    OptionFixture() {
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.generic = {vyrtest::LootboxWorld::Box({DropCard{CardID::C_Gems, 3}}, {})};
        data.generic[0].name = "Beginner";
        // Both boxes carry two extra cards, so a hidden extra count can't be explained by a box
        // without extras.
        data.generic[0].addCardsPremium = {DropCard{CardID::C_Gems, 2}};
        data.giftBox = vyrtest::LootboxWorld::Box({DropCard{CardID::C_Gems, 1}}, {});
        // Box() returns a whole definition with the name "TestBox", so name, type and extra cards
        // have to be set after the assignment.
        data.giftBox.name = "Gift";
        data.giftBox.boxType = LootBoxType::Gift;
        data.giftBox.addCardsPremium = {DropCard{CardID::C_Gems, 2}};
        data.UpdateList();
        auto& art = world.app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
        // These names differ from the "buttonGreen" and "textPlain" given to the parts below,
        // which lets a test tell replaced styling from untouched styling.
        art.ShopArtSettingsObject.settings.buyButtonPremium = "buttonGold";
        art.ShopArtSettingsObject.settings.buyTextMaterialPremium = "textGold";
        world.game.artSettings = art;

        option.borderNormal = &Part("BorderNormal");
        option.borderPremium = &Part("BorderPremium");
        option.cardCrown = Part("CardCrown").AddComponent<engine::Image>();
        option.buyCrown = Part("BuyCrown").AddComponent<engine::Image>();
        option.cardCountText = Part("Count").AddComponent<vyrtest::RecordingText>();
        option.cardExtraPremium = Part("Extra").AddComponent<vyrtest::RecordingText>();
        engine::GameObject& buy = Part("Buy");
        auto& image = buy.AddComponent<engine::Image>();
        image.sprite = "buttonGreen";
        option.buyButton = buy.AddComponent<engine::Button>();
        // Initialize takes buyButtonImage from the button's target graphic, so the image must be
        // linked here and not merely sit on the same object.
        option.buyButton->targetGraphic = image;
        option.buyText = Part("Price").AddComponent<platform::RichText>();
        option.buyText->fontSharedMaterial = std::make_shared<engine::Material>("textPlain");
    }

    engine::GameObject& Part(const char* name) {
        return engine::RectTransform::Create(name, &option.transform());
    }
    // Only for texts the fixture created as RecordingText, since the cast is not checked. The
    // price is a RichText and must not be read this way.
    const std::string& Shown(const engine::Ref<vyr::SetTextCore>& text) const {
        return static_cast<vyrtest::RecordingText&>(*text).shown;
    }

    vyrtest::LootboxWorld world;
    vyr::LootboxShopOption& option =
        engine::RectTransform::Create("Option").AddComponent<vyr::LootboxShopOption>();
};

TEST_F(OptionFixture, TheGiftBoxHasTheGiftStylingWithItsExtraCards) {
    option.lootBoxName = "Gift";
    option.Initialize(world.game);
    // Comparing addresses shows that the option points at the catalogue's own entry, so the
    // catalogue must outlive its use.
    EXPECT_EQ(option.definition, &world.settings.lootboxes.giftBox);
    // The count comes from the one fixed gem card, and the two premium cards are reported
    // separately: "1" and "2", not "3".
    EXPECT_EQ(Shown(option.cardCountText), "1");
    EXPECT_EQ(option.premiumCardCount, 2);
    EXPECT_EQ(Shown(option.cardExtraPremium), "2");
    EXPECT_TRUE(option.cardExtraPremium->gameObject().activeSelf());
    EXPECT_TRUE(option.borderPremium->activeSelf());
    EXPECT_FALSE(option.borderNormal->activeSelf());
    EXPECT_TRUE(option.cardCrown->gameObject().activeSelf());
    EXPECT_TRUE(option.buyCrown->gameObject().activeSelf());
    EXPECT_EQ(option.buyButtonImage->sprite, "buttonGold");
    EXPECT_EQ(option.buyText->fontSharedMaterial->Name(), "textGold");
}

TEST_F(OptionFixture, AnyOtherBoxHasThePlainStylingAndNoExtraCount) {
    option.lootBoxName = "Beginner";
    option.Initialize(world.game);
    EXPECT_EQ(Shown(option.cardCountText), "3");
    EXPECT_FALSE(option.cardExtraPremium->gameObject().activeSelf());
    EXPECT_TRUE(option.borderNormal->activeSelf());
    EXPECT_FALSE(option.borderPremium->activeSelf());
    EXPECT_FALSE(option.cardCrown->gameObject().activeSelf());
    EXPECT_FALSE(option.buyCrown->gameObject().activeSelf());
    // The plain case leaves the sprite and the material as the fixture set them.
    EXPECT_EQ(option.buyButtonImage->sprite, "buttonGreen");
    EXPECT_EQ(option.buyText->fontSharedMaterial->Name(), "textPlain");
}

TEST_F(OptionFixture, AnUnknownBoxOrABuyButtonWithoutAnImageStopsTheInitialisation) {
    option.lootBoxName = "Nope";
    // A try block is used instead of EXPECT_THROW because the message is checked too. The
    // ADD_FAILURE line is reached only if Initialize returns normally.
    try {
        option.Initialize(world.game);
        ADD_FAILURE() << "an unknown box was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No lootbox definition found with name Nope");
    }
    // With a known name the lookup succeeds, so the second exception can come only from the
    // button.
    option.lootBoxName = "Beginner";
    // A text is a valid graphic but not an Image, which covers the second half of the message.
    option.buyButton->targetGraphic = option.buyText.get();
    try {
        option.Initialize(world.game);
        ADD_FAILURE() << "a text as the buy button's graphic was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Lootbox buy button has no target graphic or it's not an Image.");
    }
}

} // namespace
