#include "cards/ItemRandomMinMaxCardSetup.h"
#include "cards/LootboxWorld.h"
#include "cards/UI_LootboxInfo.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::LootBoxType;

using RecordingText = vyrtest::RecordingText;

struct InfoFixture : ::testing::Test {
    InfoFixture() : popup(world.app.world.CreateGameObject("Info").AddComponent<vyr::UI_LootboxInfo>()) {
        auto rare = std::make_shared<vyr::ItemRandomMinMaxCardSetup>();
        rare->cardID = CardID::R_MediumCurrency;
        rare->min = 30;
        rare->max = 50;
        world.cards.availableCards.push_back(rare);
        for (auto* object : {&popup.brushAmountContainer, &popup.guaranteedCardsContainer,
                             &popup.guaranteedRareContainer, &popup.guaranteedEpicContainer}) {
            *object = &world.app.world.CreateGameObject("part");
        }
        popup.brushAmountText = Text();
        popup.cardAmountText = Text();
        popup.guaranteedEpicText = Text();
        parent = &world.app.world.CreateGameObject("Host").AddComponent<vyr::UI_LootboxInfo>();
        parent->Initialize(world.game);
    }

    RecordingText* Text() { return &world.app.world.CreateGameObject("text").AddComponent<RecordingText>(); }
    const std::string& Shown(const engine::Ref<vyr::SetTextCore>& text) {
        return dynamic_cast<RecordingText&>(*text).shown;
    }

    vyrtest::LootboxWorld world;
    vyr::UI_LootboxInfo& popup;
    vyr::UI_LootboxInfo* parent = nullptr;
};

TEST_F(InfoFixture, AMasterBoxShowsItsGuaranteesCardsAndMediumCurrencyRange) {
    vyr::LootboxDefinition box = vyrtest::LootboxWorld::Box(
        {{CardID::C_MediumCurrency, 2}, {CardID::R_MediumCurrency, 1}}, {{vyr::CardRarity::DropTable, 4}});
    box.boxType = LootBoxType::Master;
    popup.Initialize(*parent, &box);
    EXPECT_TRUE(popup.guaranteedCardsContainer->activeSelf());
    EXPECT_TRUE(popup.guaranteedEpicContainer->activeSelf());
    EXPECT_FALSE(popup.guaranteedRareContainer->activeSelf());
    EXPECT_EQ(Shown(popup.guaranteedEpicText), "3");
    EXPECT_EQ(Shown(popup.cardAmountText), "7");
    EXPECT_TRUE(popup.brushAmountContainer->activeSelf());
    EXPECT_EQ(Shown(popup.brushAmountText), "40-70");

    vyr::LootboxDefinition plain = vyrtest::LootboxWorld::Box({{CardID::C_Gems, 1}}, {});
    plain.boxType = LootBoxType::Intermediate;
    popup.Initialize(*parent, &plain);
    EXPECT_FALSE(popup.brushAmountContainer->activeSelf());
    EXPECT_TRUE(popup.guaranteedRareContainer->activeSelf());
    EXPECT_THROW(popup.Initialize(*parent, nullptr), std::invalid_argument);
}

} // namespace
