/*
 * Runs the shop page in a small game and checks which section its column scrolls to, when the
 * tutorial holds it and what a purchase sets off. One fixture builds the page with the lootbox
 * section and a clock moved by hand; a second extends it with the medium-currency and gem sections
 * and the particle emitters. Frames are simulated by calling HandleUpdate directly, which is where
 * a focused section is pinned. A section placed at a local height of -800 is at the top when the
 * column's content stands at +800, so the expected scroll values are the section depths with the
 * sign turned.
 */
#include "app/GameController.h"
#include "app/ScreenTestSupport.h"
#include "app/UIController.h"
#include "cards/LootboxShopSection.h"
#include "cards/LootboxWorld.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/MediumCurrencyShopOption.h"
#include "economy/MediumCurrencyShopSection.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "engine/ParticleSystem.h"
#include "game/UI_Particles.h"
#include "game/UI_TargetedParticles.h"
#include "lib/UIDragHandler.h"
#include "meta/PlayerController.h"
#include "platform/DeviceClock.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Focus = vyr::UI_Shop::FocusOn;

// The shop page holding the lootbox section, in a game whose gift timer the test moves.
struct ShopPageFixture : ::testing::Test {
    // The links between controllers, sections and game are all made before the shop's Initialize
    // at the end.
    ShopPageFixture() {
        // The clock is one instance shared by the whole process. The first two sources read nowMs
        // through this fixture, so a test moves time by adding to that field; the third stays at
        // 0.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs; }, [] { return std::int64_t{0}; }});
        // Both ends of the range are equal, which leaves no random part in the gift interval and
        // lets a test step past it by a known amount.
        world.settings.intervalTimerGift = vyr::MinMaxInt(30, 30);
        tutorial.gameController = world.game;
        // Starts with the tutorial over, so that it holds nothing back; tests about a tutorial
        // step set their own.
        tutorial.SetStep(vyr::TutorialStage::COMPLETED);
        world.game.tutorialController = tutorial;
        world.game.playerController = player;
        world.game.premium = premium;
        world.game.gameState->isStarted = true;
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        shop.shopSectionLootbox = section;
        shop.dragHandler = drag;
        shop.content = engine::RectTransform::Of(engine::RectTransform::Create("Content", &shop.transform()));
        section.transform().SetLocalPosition(engine::Vector3(0.0f, -800.0f, 0.0f));
        shop.Initialize(world.game);
    }
    // The clock's sources point into this fixture. Left in place, they would read a destroyed
    // object in whichever test asks for the time next.
    ~ShopPageFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    // Sends a single drag event straight to the handler, with no press or release around it; that
    // is enough to release a pinned section.
    void Drag() {
        engine::PointerEventData data;
        data.delta = engine::Vector2(0.0f, 30.0f);
        drag.OnDrag(data);
    }

    // Milliseconds. The tests rely on how far it is moved, not on where it starts.
    std::int64_t nowMs = 1'717'243'200'000;
    vyrtest::LootboxWorld world;
    vyrtest::TestTutorial& tutorial =
        world.app.world.CreateGameObject("Tutorial").AddComponent<vyrtest::TestTutorial>();
    vyr::PlayerController& player =
        world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    vyr::PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    vyr::UI_Shop& shop = engine::RectTransform::Create("Shop").AddComponent<vyr::UI_Shop>();
    // Its parent is the shop and not the content, since the content is made later, in the
    // constructor body.
    vyr::LootboxShopSection& section =
        engine::RectTransform::Create("Boxes", &shop.transform()).AddComponent<vyr::LootboxShopSection>();
    vyr::UIDragHandler& drag =
        engine::RectTransform::Create("Drag", &shop.transform()).AddComponent<vyr::UIDragHandler>();
};

TEST_F(ShopPageFixture, AReadyGiftBoxPinsTheLootboxSectionUntilTheColumnIsDragged) {
    shop.OpenPage();
    EXPECT_EQ(shop.focus, Focus::None) << "no gift box ready yet";
    // The focus is chosen when the page opens, so the page is closed here to let the next opening
    // choose again.
    shop.ForceClose();

    // 31 * 60,000 = 1,860,000 ms, one minute past the interval of 30.
    nowMs += 31 * 60'000;
    shop.OpenPage();
    EXPECT_EQ(shop.focus, Focus::Lootboxes);
    // Opening sets the focus; the column's position is checked after the update that applies it.
    shop.HandleUpdate();
    EXPECT_EQ(shop.content->anchoredPosition().y, 800.0f) << "the section sits at the top";
    Drag();
    EXPECT_EQ(shop.focus, Focus::None);
}

TEST_F(ShopPageFixture, DuringTheFirstBoxStepTheShopStaysOpenOnTheBoxes) {
    tutorial.SetStep(vyr::TutorialStage::BUYLOOTBOX2);
    // Asks for the gems on purpose: the tutorial step must override the requested focus.
    shop.ShowModal(false, Focus::Gems);
    shop.HandleUpdate();
    EXPECT_EQ(shop.focus, Focus::Lootboxes);
    Drag();
    EXPECT_EQ(shop.focus, Focus::Lootboxes) << "dragging does not clear the focus";
    shop.Close();
    EXPECT_TRUE(shop.IsRequestedOrVisible()) << "closing does nothing";

    // The same Close call now works, which shows that the step alone was holding the shop open.
    tutorial.SetStep(vyr::TutorialStage::COMPLETED);
    shop.Close();
    EXPECT_FALSE(shop.isRequested);
}

// The shop with all its gem-bought sections in the column (boxes 800, medium currency 1400, gems 1800 deep)
// and the screen's two particle emitters.
struct ShopSectionsFixture : ShopPageFixture {
    // The base fixture has already initialized the shop, but without these sections. They are
    // attached here and the shop is initialized a second time to take them in.
    ShopSectionsFixture() {
        auto& ui = world.app.world.CreateGameObject("UI").AddComponent<vyr::UIController>();
        auto& screen = engine::RectTransform::Create("Particles").AddComponent<vyr::UI_Particles>();
        screen.gemsParticle = Emitter("Gems");
        screen.mediumCurrency = Emitter("Coins");
        ui.screenParticles = screen;
        world.game.uiController = ui;
        medium.transform().SetLocalPosition(engine::Vector3(0.0f, -1400.0f, 0.0f));
        gems.transform().SetLocalPosition(engine::Vector3(0.0f, -1800.0f, 0.0f));
        option.packType = vyr::MediumCurrencyPackType::Small;
        option.premiumCurrencyCostText = Label("Price");
        option.mediumCurrencyGainText = Label("Gain");
        medium.options.emplace_back(option);
        shop.shopSectionMediumCurrency = medium;
        shop.shopSectionGems = gems;
        shop.Initialize(world.game);
    }
    // The emitter and its particle system sit on one object and are linked by hand, because the
    // tests read the particle count through that link.
    vyr::UI_TargetedParticles& Emitter(const char* name) {
        engine::GameObject& object = engine::RectTransform::Create(name);
        auto& emitter = object.AddComponent<vyr::UI_TargetedParticles>();
        emitter.particles = object.AddComponent<engine::ParticleSystem>();
        return emitter;
    }
    vyrtest::RecordingText* Label(const char* name) {
        return &engine::RectTransform::Create(name, &option.transform())
                    .AddComponent<vyrtest::RecordingText>();
    }
    // Asks the shop for the emitter instead of using the fixture's own, so the path through the UI
    // controller is tested too. The count is a running total, not the number sent by the last
    // purchase.
    int Particles(bool gemParticles) const {
        const vyr::UI_TargetedParticles* emitter =
            gemParticles ? shop.ParticlesHardCurrency() : shop.ParticlesMediumCurrency();
        return emitter->particles->particleCount();
    }
    float ColumnTop() const { return shop.content->anchoredPosition().y; }

    // The content can be the parent here because the base constructor, which creates it, has
    // finished before these members are built. The option below hangs under this section and so
    // must stay declared after it.
    vyr::MediumCurrencyShopSection& medium =
        engine::RectTransform::Create("Medium", &shop.content->transform())
            .AddComponent<vyr::MediumCurrencyShopSection>();
    vyr::GemCurrencyShopSection& gems = engine::RectTransform::Create("GemPacks", &shop.content->transform())
                                            .AddComponent<vyr::GemCurrencyShopSection>();
    vyr::MediumCurrencyShopOption& option = engine::RectTransform::Create("Small", &medium.transform())
                                                .AddComponent<vyr::MediumCurrencyShopOption>();
};

TEST_F(ShopSectionsFixture, AFocusPinsItsSectionUntilTheColumnIsDragged) {
    const std::pair<Focus, float> cases[] = {
        {Focus::Gems, 1800.0f}, {Focus::MediumCurrency, 1400.0f}, {Focus::Lootboxes, 800.0f}};
    for (const auto& [focus, depth] : cases) {
        shop.ShowModal(false, focus);
        shop.HandleUpdate();
        EXPECT_EQ(ColumnTop(), depth) << static_cast<int>(focus);
        // Moves the column away as a stray scroll would. While the focus lasts, the next update
        // has to bring it back; after the drag the same move must stay.
        shop.content->SetAnchoredPosition({0.0f, 10.0f});
        shop.HandleUpdate();
        EXPECT_EQ(ColumnTop(), depth) << "pinned every frame";
        Drag();
        shop.content->SetAnchoredPosition({0.0f, 10.0f});
        shop.HandleUpdate();
        EXPECT_EQ(shop.focus, Focus::None);
        EXPECT_EQ(ColumnTop(), 10.0f) << "free after a drag";
        shop.ForceClose();
    }
}

TEST_F(ShopSectionsFixture, CantAffordPlacesTheColumnOnceAtItsCurrencysSection) {
    shop.RequestPage();
    shop.OpenPage();
    // Soft currency has no section of its own in this column and leads to the medium-currency one.
    const std::pair<vyr::CurrencyType, float> cases[] = {{vyr::CurrencyType::Hard, 1800.0f},
                                                         {vyr::CurrencyType::Medium, 1400.0f},
                                                         {vyr::CurrencyType::Soft, 1400.0f}};
    for (const auto& [currency, depth] : cases) {
        // The column is checked with no update in between, so this call itself must move it.
        shop.CantAfford(currency);
        EXPECT_EQ(ColumnTop(), depth) << static_cast<int>(currency);
    }
    shop.content->SetAnchoredPosition({0.0f, 10.0f});
    shop.HandleUpdate();
    EXPECT_EQ(ColumnTop(), 10.0f) << "placed once, not pinned";
}

TEST_F(ShopSectionsFixture, ABoughtGemPackSendsOneParticlePerTwentyGemsAndRefreshesLater) {
    // The division by 20 drops the remainder: 39 gems give 1 particle, not 2, and 10 gems give
    // none, as there is no minimum.
    const std::pair<int, int> cases[] = {{1000, 50}, {10, 0}, {39, 1}};
    for (const auto& [amount, particles] : cases) {
        auto& pack = engine::RectTransform::Create("Pack").AddComponent<vyr::IAP_Pack>();
        pack.amount = amount;
        // Earlier packs' particles are still counted, so only the difference belongs to this
        // purchase.
        const int before = Particles(true);
        shop.OnPurchase(pack);
        EXPECT_EQ(Particles(true) - before, particles) << amount << " gems";
        EXPECT_TRUE(shop.IsInvoking("UpdateShopData")) << "the refresh follows after the delay";
    }
}

TEST_F(ShopSectionsFixture, AMediumPackIsPaidWithGemsOrScrollsToTheGemPacks) {
    // Price, gain and particle count come from the settings, which keeps the test valid when those
    // numbers are tuned. The settings must hold a small pack, as the result is dereferenced
    // unchecked.
    const vyr::MediumCurrencyPackData& pack =
        *world.settings.MediumCurrency().TryGetPackData(option.packType);
    const vyr::BigValue coins = world.currency.MediumCurrency();
    shop.RequestPage();
    shop.OpenPage();
    EXPECT_EQ(static_cast<vyrtest::RecordingText&>(*option.premiumCurrencyCostText).shown,
              pack.hardCurrencyPrice.ToString());
    // This fixture grants no gems, so the first attempt meets a balance of 0 and must leave both
    // currencies as they were.
    option.BuyMediumCurrency();
    EXPECT_EQ(premium.Balance(), vyr::BigValue(0.0)) << "nothing spent";
    EXPECT_EQ(world.currency.MediumCurrency(), coins);
    EXPECT_EQ(ColumnTop(), 1800.0f) << "the gem packs";
    EXPECT_EQ(Particles(false), 0);

    // The 5 gems on top must be left over, which proves that exactly the price was taken, and
    // once.
    premium.GainPremiumCurrency(pack.hardCurrencyPrice + vyr::BigValue(5.0), vyr::ResourceItemType::Loot,
                                "Test", false);
    option.BuyMediumCurrency();
    EXPECT_EQ(premium.Balance(), vyr::BigValue(5.0));
    EXPECT_EQ(world.currency.MediumCurrency(), coins + pack.mediumCurrencyGain);
    // The total can be compared directly, as the refused attempt sent no particles.
    EXPECT_EQ(Particles(false), pack.purchaseParticleSpawnCount);
    EXPECT_TRUE(shop.IsInvoking("UpdateShopData"));
}

// The bar's tap ends the first of them at once, so a shop still waiting behind another page opens in the
// second; from the box's opening on the base rule holds it back again.
TEST_F(ShopPageFixture, TheTutorialsFirstBoxStepsMayOpenTheShop) {
    const struct {
        vyr::TutorialStage step;
        bool blocked;
    } cases[] = {{vyr::TutorialStage::BUYLOOTBOX1, false},
                 {vyr::TutorialStage::BUYLOOTBOX2, false},
                 {vyr::TutorialStage::OPENINGLOOTBOX1, true},
                 {vyr::TutorialStage::PLAYING6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // The same shop is used for every row without reopening, so the answer has to follow the
        // current step.
        tutorial.SetStep(c.step);
        EXPECT_EQ(shop.BlockForTutorial(), c.blocked);
    }
}

} // namespace
