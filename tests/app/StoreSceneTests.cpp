#include "app/BottomGUIController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "economy/IAP_Pack.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "lib/SetTextCore.h"
#include "platform/InAppStore.h"

#include <filesystem>

namespace {

// The game scene with the purchase controller and the store stand-in on a data folder of its own.
struct StoreScene : vyrtest::GameFixture {
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "store_scene";
    platform::InAppStore& store = platform::InAppStore::Instance();
    vyr::Purchaser& purchaser =
        app.world.CreateGameObject("Purchaser", &appController.transform()).AddComponent<vyr::Purchaser>();

    StoreScene() {
        std::filesystem::remove_all(folder);
        store.Reset(platform::InAppStore::ReadContent(VYR_CONTENT_DIR), folder);
        store.AttachTo(app.world);
        purchaser.Initialize(appController);
    }
    ~StoreScene() override {
        store.Detach();
        store.Reset({}, {});
        std::filesystem::remove_all(folder);
    }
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
    const vyr::IAP_Pack& pack = *button->GetComponent<vyr::IAP_Pack>();
    EXPECT_EQ(pack.gemPackID(), vyr::IAP_GemPackID::Large);
    EXPECT_TRUE(pack.button->interactable());
    EXPECT_EQ(pack.setPrice->gameObject().GetComponent<engine::Text>()->text(), "$5.99");
    const double before = game->premium->Balance().ToDouble();
    const int gems = game->GameSettings().iapSettings().packData.valuePackLarge;
    engine::EventSystem::current()->Click(*button);
    Frames(3);
    EXPECT_EQ(game->premium->Balance().ToDouble(), before + gems);
    EXPECT_EQ(purchaser.PurchasesHistory(), std::vector<std::string>{"pack_3"});
    EXPECT_TRUE(store.Pending().empty());
    EXPECT_FALSE(purchaser.HasRetrievedSomething()) << "bought from the shop, not retrieved";
}

} // namespace
