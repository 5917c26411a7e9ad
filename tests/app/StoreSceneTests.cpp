/*
 * Plays the gem shop on the full game scene, from a click on the shop button to the changed
 * balance, the purchase history and the saved state. The fixture puts the process-wide store on an
 * empty data folder, attaches it to the scene's world and then initialises the purchase
 * controller; the tests let a few frames pass after Start before they expect the store to be
 * ready. The other tests cover the free gems of the popup, which packs are shown and when they can
 * be bought, and a tutorial step during which buying is refused. Expected amounts are read from
 * the game's settings, so tuning those does not break the tests.
 */
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/IAP_Pack.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/PremiumCurrencyPopUp.h"
#include "economy/Purchaser.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/LazyScreens.h"
#include "lib/SetTextCore.h"
#include "platform/InAppStore.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace {

// The game scene with the purchase controller and the store stand-in on a data folder of its own.
struct StoreScene : vyrtest::GameFixture {
    // A folder of its own: the tests run side by side in separate processes.
    vyrtest::TempFolder temp;
    // Built from temp, which therefore has to stay declared above it: members are initialised in
    // the order of their declaration.
    std::filesystem::path folder = temp.Path() / "store_scene";
    platform::InAppStore& store = platform::InAppStore::Instance();
    vyr::Purchaser& purchaser =
        app.world.CreateGameObject("Purchaser", &appController.transform()).AddComponent<vyr::Purchaser>();

    // The order matters: old store data goes first, then the store reads its content against the
    // empty folder and joins the world, and the controller is initialised last, when there is a
    // store for it to find.
    StoreScene() {
        std::filesystem::remove_all(folder);
        store.Reset(platform::InAppStore::ReadContent(VYR_CONTENT_DIR), folder);
        store.AttachTo(app.world);
        purchaser.Initialize(appController);
    }
    // This body runs before the base fixture is destroyed, so the store lets go of the world while
    // that world still exists. The second Reset leaves the shared instance without content or
    // folder for whatever runs next in the process.
    ~StoreScene() override {
        store.Detach();
        store.Reset({}, {});
        std::filesystem::remove_all(folder);
    }
    // Searches the whole subtree, inactive objects included, and returns the first object of that
    // name, or null when there is none.
    engine::GameObject* Find(engine::Transform& root, const std::string& name) {
        for (engine::Transform* child : root.GetComponentsInChildren<engine::Transform>(true)) {
            if (child->gameObject().Name() == name) {
                return &child->gameObject();
            }
        }
        return nullptr;
    }
};

TEST_F(StoreScene, AGemPackIsBoughtByClicksThroughTheShop) {
    Start();
    vyr::TutorialState state = game->tutorialController->State();
    state.currentTutorial = vyr::TutorialStage::COMPLETED;
    state.hasUnlockedFreeGems = true; // the first stage shows the shop button from then on
    game->tutorialController->SetState(state);
    Frames(3);
    ASSERT_TRUE(purchaser.IsInitialized()) << "the attaching scene started the store";
    vyr::BottomGUIController& bottom = *game->inGameMenu->bottomGUI;
    ASSERT_TRUE(bottom.shopButton);
    vyr::UI_Shop& shop = *game->inGameMenu->infoPages->premiumCurrencyShopUI;
    engine::EventSystem::current()->Click(bottom.shopButton->gameObject());
    Frames(10);
    ASSERT_TRUE(shop.IsVisible());
    engine::GameObject* button = Find(shop.transform(), "GemPack3");
    ASSERT_NE(button, nullptr);
    // The gem packs close the column, below its view: the finger pulls the column up to them.
    engine::EventSystem& finger = *engine::EventSystem::current();
    // Taken once, before the column moves: each drag starts again from this same screen point.
    engine::Vector2 at;
    ASSERT_TRUE(engine::EventSystem::ScreenPointOf(shop.content->gameObject(), at));
    // The condition is worked out anew after each drag, so the loop stops as soon as the button is
    // in view. Twenty drags of 60 units, 1200 in all, bound it should the column not move; the
    // assertion after the loop tells the two endings apart.
    for (int drag = 0; drag < 20 && !engine::RectMask2D::Contains(*button, button->transform().position());
         ++drag) {
        // Press, move and release each get a frame of their own, so the scene sees a drag in
        // progress and not a single jump.
        finger.Press(at);
        Frames(1);
        finger.MoveTo({at.x, at.y + 60.0f});
        Frames(1);
        finger.Release();
        Frames(1);
    }
    ASSERT_TRUE(engine::RectMask2D::Contains(*button, button->transform().position())) << "in view";
    const vyr::IAP_Pack& pack = *button->GetComponent<vyr::IAP_Pack>();
    EXPECT_EQ(pack.gemPackID(), vyr::IAP_GemPackID::Large);
    EXPECT_TRUE(pack.button->interactable());
    EXPECT_EQ(pack.setPrice->gameObject().GetComponent<engine::Text>()->text(), "$5.99");
    // Read just before the click, so that the check measures what this purchase alone adds.
    const double before = game->premium->Balance().ToDouble();
    const int gems = game->GameSettings().iapSettings().packData.valuePackLarge;
    engine::EventSystem::current()->Click(*button);
    Frames(3);
    EXPECT_EQ(game->premium->Balance().ToDouble(), before + gems);
    EXPECT_EQ(purchaser.PurchasesHistory(), std::vector<std::string>{"pack_3"});
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_FALSE(purchaser.HasRetrievedSomething()) << "bought from the shop, not retrieved";
}

TEST_F(StoreScene, TheGemsPopupGrantsItsGemsOnceSavedWithItsFlag) {
    Start();
    Frames(3);
    vyr::UIResourced& screens = *game->inGameMenu->infoPages->uIResourced;
    auto* popup = dynamic_cast<vyr::PremiumCurrencyPopUp*>(
        screens.GetInstance(vyr::LazyScreens::PremiumInfo, true, true));
    ASSERT_NE(popup, nullptr) << "the gems popup has its loader";
    ASSERT_NE(screens.GetInstance(vyr::LazyScreens::RetrievedIAP, true, true), nullptr);
    ASSERT_FALSE(game->tutorialController->HasUnlockedFreeGems());
    const double before = game->premium->Balance().ToDouble();
    const int reward = game->GameSettings().rewardUnlockShop;
    // Called twice in a row with no frame between: the second call must find the reward already
    // taken, and the balance may rise by one reward only.
    popup->ReceivePremiumUnlock();
    popup->ReceivePremiumUnlock();
    EXPECT_EQ(game->premium->Balance().ToDouble(), before + reward) << "once, and at once";
    EXPECT_FALSE(popup->okButton->interactable());
    // What a kill now would leave: the flag and the gems together.
    app.saveGame->LoseUnwrittenChanges();
    const auto gems = app.saveGame->GetObject<vyr::PremiumCurrencyController::PremiumCurrencyState>(
        vyr::PremiumCurrencyController::SAVE_PremiumCurrency);
    ASSERT_TRUE(gems);
    // The loaded object is const, so a copy is made for ReadBalance, which has to run before the
    // balance is compared.
    vyr::PremiumCurrencyController::PremiumCurrencyState saved = *gems;
    saved.ReadBalance();
    EXPECT_EQ(saved.premiumCurrencyCurrent.ToDouble(), before + reward);
    const auto tutorial =
        app.saveGame->GetObject<vyr::TutorialState>(vyr::TutorialController::SAVE_TutorialState);
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->hasUnlockedFreeGems);
}

TEST_F(StoreScene, TheQuickShopShowsThreePacksAndTheShopSixThatWakeWithTheStore) {
    Start();
    EndTutorial();
    Frames(3);
    vyr::InfoPagesScript& pages = *game->inGameMenu->infoPages;
    ASSERT_TRUE(pages.getGems && pages.getGems->shopSectionGems);
    ASSERT_TRUE(pages.premiumCurrencyShopUI && pages.premiumCurrencyShopUI->shopSectionGems);
    vyr::GemCurrencyShopSection& section = *pages.premiumCurrencyShopUI->shopSectionGems;
    ASSERT_EQ(section.buyGems.size(), 6u);
    EXPECT_EQ(pages.getGems->shopSectionGems->buyGems.size(), 3u);
    // Three ids for six slots: the first three slots take them in the given order, and the
    // remaining three are switched off instead of keeping their old packs.
    section.InitializeSet({vyr::IAP_GemPackID::Huge, vyr::IAP_GemPackID::Mega, vyr::IAP_GemPackID::Giga});
    for (std::size_t i = 0; i < section.buyGems.size(); ++i) {
        EXPECT_EQ(section.buyGems[i]->gameObject().activeSelf(), i < 3) << i;
    }
    EXPECT_EQ(section.buyGems[0]->gemPackID(), vyr::IAP_GemPackID::Huge);
    EXPECT_TRUE(purchaser.IsInitialized());
    section.InitializeAllGempacks();
    vyr::IAP_Pack& pack = *section.buyGems[0];
    // Puts one pack by hand into the state it has without a store. Its button has to be off here,
    // or the check after the shop opens would prove nothing.
    pack.purchaserAvailable = false;
    pack.UpdatePurchasingAvailableVisuals();
    EXPECT_FALSE(pack.button->interactable());
    game->infoBox->PushPremiumCurrencyShop();
    Frames(10);
    ASSERT_TRUE(pages.premiumCurrencyShopUI->IsVisible());
    EXPECT_TRUE(pack.button->interactable()) << "the open shop's buttons follow the store";
    EXPECT_TRUE(pack.setPrice->gameObject().activeSelf());
}

// However the quick shop is opened its packs show their amounts and prices; without a purchase controller
// the shop's packs still show their amounts, their prices waiting for the store.
TEST_F(StoreScene, PacksShowTheirAmountsHoweverTheirPageOpens) {
    Start();
    EndTutorial();
    Frames(3);
    vyr::InfoPagesScript& pages = *game->inGameMenu->infoPages;
    const auto text = [](const engine::Ref<vyr::SetTextCore>& label) {
        return label->gameObject().GetComponent<engine::Text>()->text();
    };
    // Opens the page directly and not through the info box, since the packs must be filled in on
    // this way too.
    pages.getGems->ShowModal(false);
    Frames(10);
    ASSERT_TRUE(pages.getGems->IsVisible());
    for (const engine::Ref<vyr::IAP_Pack>& pack : pages.getGems->shopSectionGems->buyGems) {
        EXPECT_EQ(text(pack->setAmount), std::to_string(pack->GemValue()) + " gems");
        EXPECT_FALSE(text(pack->setPrice).empty());
    }
    pages.getGems->Close();
    Frames(10);

    // An empty reference takes the controller away from the game; the assertion below makes sure
    // that the game really sees none before the packs are updated.
    appController.purchaser = engine::Ref<vyr::Purchaser>();
    ASSERT_EQ(game->PurchaserIAP(), nullptr);
    vyr::GemCurrencyShopSection& section = *pages.premiumCurrencyShopUI->shopSectionGems;
    section.UpdatePacks();
    for (const engine::Ref<vyr::IAP_Pack>& pack : section.buyGems) {
        EXPECT_EQ(text(pack->setAmount), std::to_string(pack->GemValue()) + " gems") << "no store needed";
    }
}

TEST_F(StoreScene, DuringTheLastBoxBuyingStepAGemClickBuysNothing) {
    Start();
    Frames(3);
    vyr::TutorialState state = game->tutorialController->State();
    state.currentTutorial = vyr::TutorialStage::BUYLOOTBOX3;
    game->tutorialController->SetState(state);
    vyr::GemCurrencyShopSection& section =
        *game->inGameMenu->infoPages->premiumCurrencyShopUI->shopSectionGems;
    // Calls the pack directly, so the refusal has to come from BuyPack or what it calls, and not
    // from a button that is covered or disabled.
    section.buyGems[2]->BuyPack();
    Frames(3);
    EXPECT_FALSE(purchaser.IsBuyingItem());
    EXPECT_TRUE(purchaser.PurchasesHistory().empty());
    // The third of three checks: no purchase is running, none was recorded, and the store was not
    // even asked for one.
    EXPECT_EQ(std::count(store.Calls().begin(), store.Calls().end(), "InitiatePurchase pack_3"), 0);
}

} // namespace
