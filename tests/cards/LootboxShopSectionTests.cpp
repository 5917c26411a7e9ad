/*
 * Checks buying and claiming boxes through the shop section, then the shipped box settings and the
 * registration of the info popup. In the fixture tests a purchase takes gems from the currency
 * controller and adds a box name to the queue in the player's state, while a failed one ends in
 * the shop's CantAfford. The tutorial step can block either route, and the gift also depends on
 * the clock. The last two tests need no fixture.
 */
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/ScreenTestSupport.h"
#include "cards/LootboxShopSection.h"
#include "cards/LootboxWorld.h"
#include "cards/UI_LootboxInfo.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/Resources.h"
#include "game/GameSettings.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "platform/DeviceClock.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vyr::LootBoxType;

// Replaces the shop's reaction to a lack of funds with a record of the currency asked for, so that
// a test can count the calls.
class ScrollingShop : public vyr::UI_Shop {
public:
    std::vector<vyr::CurrencyType> scrolls;
    void CantAfford(vyr::CurrencyType type) override { scrolls.push_back(type); }
};

struct ShopFixture : ::testing::Test {
    // The components are created in world, which is declared before the references and so is ready
    // when this list runs.
    ShopFixture()
        : tutorial(world.app.world.CreateGameObject("Tutorial").AddComponent<vyrtest::TestTutorial>()),
          player(world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>()),
          premium(world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>()),
          shop(world.app.world.CreateGameObject("Shop").AddComponent<ScrollingShop>()),
          section(world.app.world.CreateGameObject("Boxes").AddComponent<vyr::LootboxShopSection>()) {
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.generic.resize(1);
        data.generic[0].name = "Beginner_Box";
        data.UpdateList();
        world.settings.lootboxCost = {{LootBoxType::Beginner, vyr::BigValue(50.0)},
                                      {LootBoxType::Master, vyr::BigValue(400.0)}};
        data.giftBox.name = "Gift";
        data.giftBox.boxType = LootBoxType::Gift;
        data.UpdateList();
        world.settings.lootboxCost.push_back({LootBoxType::Intermediate, vyr::BigValue(150.0)});
        // Equal ends fix the interval at 30 minutes, so the 31-minute steps in the tests pass it
        // by one.
        world.settings.intervalTimerGift = vyr::MinMaxInt(30, 30);
        // Set before premium.Load(), so that the gift's first wait is counted from the fixture's
        // nowMs.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs; }, [] { return std::int64_t{0}; }});
        tutorial.gameController = world.game;
        // A completed tutorial blocks no purchase; tests about blocking set their own step.
        tutorial.SetStep(vyr::TutorialStage::COMPLETED);
        world.game.tutorialController = tutorial;
        world.game.playerController = player;
        world.game.premium = premium;
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        shop.Initialize(world.game);
        section.Initialize(shop, &shop); // as the shop page does
    }

    // The sources installed in the constructor capture this, so they must not outlive the fixture.
    ~ShopFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    void Gems(double amount) {
        premium.GainPremiumCurrency(vyr::BigValue(amount), vyr::ResourceItemType::Loot, "Test", false);
    }
    // A state without a list gives an empty queue, so tests can compare the result directly.
    std::vector<std::string> Queue() const {
        return player.State()->lootboxes ? *player.State()->lootboxes : std::vector<std::string>{};
    }

    std::int64_t nowMs = 1'717'243'200'000;
    vyrtest::LootboxWorld world;
    vyrtest::TestTutorial& tutorial;
    vyr::PlayerController& player;
    vyr::PremiumCurrencyController& premium;
    ScrollingShop& shop;
    vyr::LootboxShopSection& section;
};

TEST_F(ShopFixture, ABoxForExactlyItsPriceIsQueuedAndTooFewGemsScrollToTheGemPacks) {
    // The balance equals the price of 50, the smallest amount that must be accepted, and leaves
    // exactly 0.
    premium.GainPremiumCurrency(vyr::BigValue(50.0), vyr::ResourceItemType::Loot, "Test", false);
    EXPECT_TRUE(section.BuyLootbox(LootBoxType::Beginner));
    EXPECT_EQ(premium.Balance(), vyr::BigValue(0.0));
    EXPECT_EQ(player.LootboxQueueCount(), 1);
    EXPECT_EQ(player.State()->lootboxes->front(), "Beginner_Box");

    EXPECT_FALSE(section.BuyLootbox(LootBoxType::Beginner));
    EXPECT_EQ(player.LootboxQueueCount(), 1) << "nothing spent, nothing queued";
    // One entry for two purchases: only the second, made with 0 gems, reached CantAfford.
    EXPECT_EQ(shop.scrolls, std::vector{vyr::CurrencyType::Hard});
    EXPECT_THROW(section.Initialize(shop, nullptr), std::invalid_argument);
}

TEST_F(ShopFixture, DuringTheFirstBoxStepOnlyTheBeginnerButtonActsAndItEndsTheStepFirst) {
    // Far more than the dearest box costs, so an empty queue below is due to the tutorial step and
    // not to the balance.
    Gems(1000.0);
    tutorial.SetStep(vyr::TutorialStage::BUYLOOTBOX2);
    section.OpenLootboxIntermediate();
    section.OpenLootboxMaster();
    // The gift is now due by time, which leaves the step as the only thing holding it back.
    nowMs += 31 * 60'000;
    section.OpenFreeGiftLootbox();
    EXPECT_TRUE(Queue().empty());
    // Drops events logged so far, so that the search below sees only those of the Beginner
    // purchase.
    platform::AppAnalytics::Reset();
    section.OpenLootboxBeginner();
    EXPECT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::OPENINGLOOTBOX1);
    const auto& logged = platform::AppAnalytics::Events();
    // The purchase may log other events as well, so the step event only has to be among them.
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const auto& event) {
        return event.name == "FTUE_Tutorial_Step_Completed" &&
               event.parameters == platform::AppAnalytics::Parameters{{"Step", "FTUE-7-BuyLootbox"}};
    }));
    EXPECT_EQ(Queue(), std::vector<std::string>{"Beginner_Box"});

    tutorial.SetStep(vyr::TutorialStage::BUYLOOTBOX3);
    section.OpenLootboxBeginner();
    section.OpenLootboxIntermediate();
    section.OpenLootboxMaster();
    EXPECT_EQ(Queue().size(), 1u) << "the step after the first box blocks every box";
    // 1000 less one Beginner box at 50; the three blocked calls cost nothing.
    EXPECT_EQ(premium.Balance(), vyr::BigValue(950.0));
}

TEST_F(ShopFixture, TheFreeGiftIsQueuedAsTheTimedBoxOnlyWhenDue) {
    section.OpenFreeGiftLootbox();
    EXPECT_TRUE(Queue().empty()) << "a new player waits one interval";
    nowMs += 31 * 60'000;
    section.OpenFreeGiftLootbox();
    // No time has passed since the claim before it, so this call adds nothing and the queue holds
    // one entry.
    section.OpenFreeGiftLootbox();
    EXPECT_EQ(Queue(), std::vector<std::string>{"Gift_Timed"});
}

TEST(ShippedShopBoxes, PricesRiseFromBeginnerToMasterAndEachShopBoxIsInTheCatalogue) {
    // Reads the real content directory, so a changed price, name or type there must be matched in
    // the table below.
    vyr::GameSettings settings;
    settings.LoadFromContent(VYR_CONTENT_DIR);
    settings.lootboxes.UpdateList(); // as the card collection does at start-up
    const struct {
        LootBoxType type;
        const char* name;
        double gems;
    } boxes[] = {{LootBoxType::Beginner, "Beginner", 50.0},
                 {LootBoxType::Intermediate, "Intermediate", 150.0},
                 {LootBoxType::Master, "Master", 400.0}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        const vyr::LootboxCost* cost = settings.GetLootboxCost(box.type);
        // ASSERT ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(cost, nullptr);
        EXPECT_EQ(cost->cost, vyr::BigValue(box.gems));
        const vyr::BaseLootboxDefinition* definition = settings.lootboxes.FindBox(box.name);
        ASSERT_NE(definition, nullptr);
        // Prices are found by type and boxes by name, so this ties the two lookups to the same
        // box.
        EXPECT_EQ(definition->BoxType(), box.type);
    }
    const vyr::BaseLootboxDefinition* gift = settings.lootboxes.FindBox("Gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->BoxType(), LootBoxType::Gift);
}

TEST(LootboxInfoLoader, TheGameSceneRegistersThePopupsTemplate) {
    vyr::MainGameScene::RegisterLazyScreens();
    // Only the registration is checked; the popup itself is not created.
    EXPECT_TRUE(engine::Resources::IsRegistered("UI/LootboxInfo"));
}

} // namespace
