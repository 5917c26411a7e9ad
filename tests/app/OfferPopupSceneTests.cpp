#include "app/AppController.h"
#include "app/AppControllerScene.h"
#include "app/AppTestSupport.h"
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/MainGameScene.h"
#include "app/StartScene.h"
#include "app/TopUI.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "economy/IAP_Pack.h"
#include "economy/KickstartUIController.h"
#include "economy/OfferPackSection.h"
#include "economy/PackOffer.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/QuickPackOffer.h"
#include "economy/StarterPackButton.h"
#include "economy/TimelineIAP.h"
#include "economy/UI_MediumCurrency.h"
#include "economy/UI_Shop.h"
#include "economy/UI_ShopButton.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "game/GameSettings.h"
#include "game/LazyScreens.h"
#include "game/UI_LoadingScreen.h"
#include "lib/RecordText.h"
#include "services/CheckForGDPR.h"
#include "support/TempFolder.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

constexpr float frameTime = 1.0f / 30.0f;

// The three scenes as the program registers them, on a fresh data folder, with a player past the
// tutorial: the offer timeline sells its first offer (a beginner box and 100 gems).
class OfferPopupScene : public ::testing::Test {
protected:
    void SetUp() override {
        scenes = std::make_unique<vyrtest::ProgramScenes>(folder.Path(), 540, 960);
        world = scenes->world.get();
    }
    void TearDown() override {
        world = nullptr;
        scenes.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scenes->Step(frameTime);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / frameTime + 0.5f)); }
    static bool Ready() { return vyrtest::ProgramScenes::Ready(); }
    // Started, past the tutorial, with the timeline's first offer on sale.
    vyr::GameController& Started(bool withOffer = true) {
        for (int frame = 0; frame < 900 && !Ready(); ++frame) {
            Frames(1);
        }
        EXPECT_TRUE(Ready());
        game = vyr::BaseGameController::gameController.get();
        vyr::TutorialState state = game->tutorialController->State();
        state.currentTutorial = vyr::TutorialStage::COMPLETED;
        state.hasUnlockedFreeGems = true;
        state.completededSTCUpgrade = true;
        game->tutorialController->SetState(state);
        timeline = vyr::BaseAppController::Instance()->timelineIAP.get();
        if (withOffer) {
            // The tutorial had put the next try off: it is due now.
            timeline->SetNextStep(vyr::DateTime());
            timeline->RetrieveCurrentOffer();
            EXPECT_TRUE(timeline->IsOfferActive());
        }
        Frames(3);
        return *game;
    }
    vyr::QuickPackOffer* Popup() const {
        return dynamic_cast<vyr::QuickPackOffer*>(
            game->Menu()->infoPages->uIResourced->GetInstance(vyr::LazyScreens::Offers, false, false));
    }
    bool PopupShows() const {
        const vyr::QuickPackOffer* popup = Popup();
        return popup != nullptr && popup->IsVisible() && popup->gameObject().activeInHierarchy();
    }
    double Gems() const { return game->premium->Balance().ToDouble(); }
    vyr::Purchaser& Store() const { return *game->PurchaserIAP(); }
    // The current offer bought through a pack of the test's own while no offer screen shows; the store
    // answers a frame later.
    void BuyWithoutAScreen() {
        auto& card = world->CreateGameObject("Card").AddComponent<vyr::IAP_Pack>();
        card.Initialize(*game->premium, nullptr, nullptr, vyr::IAP_GemPackID::INVALID);
        Store().BuyOffer(card, vyr::IAP_ProductID::A_Offer_1);
    }
    // The section sees the store's confirmation on its next update (once a second in the popup).
    bool UntilPurchasedMode(const vyr::OfferPackSection& section) {
        for (int frame = 0; frame < 60 && !section.IsInPurchasedMode(); ++frame) {
            Frames(1);
        }
        return section.IsInPurchasedMode();
    }
    // The waiting bought offer through the popup the game opens: shown with its way out for 3 seconds,
    // then granted once, and the popup closes.
    void ExpectShownThenGrantedOnce(double before) {
        Frames(10);
        ASSERT_TRUE(PopupShows()) << "the game shows the waiting offer";
        EXPECT_TRUE(Popup()->buttonExit->gameObject().activeSelf()) << "the player may close it";
        EXPECT_TRUE(Popup()->offerPackSection->IsInPurchasedMode());
        Seconds(2.5f);
        EXPECT_EQ(Gems(), before);
        Seconds(1.0f);
        EXPECT_EQ(Gems(), before + 100);
        Seconds(3.0f);
        EXPECT_FALSE(PopupShows());
        EXPECT_FALSE(timeline->HasPurchase());
        EXPECT_EQ(Gems(), before + 100) << "once";
    }
    static void Click(const engine::GameObject& target) { engine::EventSystem::current()->Click(target); }

    vyrtest::TempFolder folder;
    std::unique_ptr<vyrtest::ProgramScenes> scenes;
    engine::World* world = nullptr;
    vyr::GameController* game = nullptr;
    vyr::TimelineIAP* timeline = nullptr;
};

// The offer button, the popup and its pack, all by clicks: the bought offer shows what it gives, with
// the way out, for 3 seconds and is then granted once, and the popup closes.
TEST_F(OfferPopupScene, AnOfferBoughtByClicksIsShownForThreeSecondsThenGrantedOnce) {
    Started();
    const vyr::StarterPackButton& button = *game->Menu()->starterPackButton;
    ASSERT_TRUE(button.gameObject().activeInHierarchy()) << "the offer button counts down";
    Click(button.gameObject());
    Frames(10);
    ASSERT_TRUE(PopupShows()) << "the offer button opens the popup";
    vyr::QuickPackOffer& popup = *Popup();
    ASSERT_TRUE(popup.buttonExit);
    EXPECT_TRUE(popup.buttonExit->gameObject().activeSelf());
    const double before = Gems();
    Click(popup.offerPackSection->packOffer->gameObject());
    ASSERT_TRUE(UntilPurchasedMode(*popup.offerPackSection)) << "the store confirmed it on screen";
    Seconds(1.1f);
    EXPECT_TRUE(popup.buttonExit->gameObject().activeSelf()) << "the way out stays while it is shown";
    Seconds(1.2f);
    EXPECT_EQ(Gems(), before) << "shown first";
    EXPECT_TRUE(timeline->HasPurchase());
    Seconds(1.0f);
    EXPECT_EQ(Gems(), before + 100) << "granted after 3 seconds";
    EXPECT_FALSE(timeline->HasPurchase());
    Seconds(3.0f);
    EXPECT_FALSE(PopupShows()) << "nothing left to show";
    EXPECT_EQ(Gems(), before + 100) << "once";
}

// Closed by its own button while it shows what was bought (as it opens for a waiting bought offer, and
// after a buy on it): the grant still comes once, and nothing of the offer is left waiting.
TEST_F(OfferPopupScene, APopupClosedWhileItShowsTheBoughtOfferStillGrantsItOnce) {
    for (const bool boughtOnThePopup : {false, true}) {
        SCOPED_TRACE(boughtOnThePopup ? "bought on the popup" : "opened for a waiting bought offer");
        // Each way on a fresh data folder.
        scenes.reset();
        const std::filesystem::path data = folder.Path() / (boughtOnThePopup ? "bought" : "waiting");
        std::filesystem::create_directories(data);
        scenes = std::make_unique<vyrtest::ProgramScenes>(data, 540, 960);
        world = scenes->world.get();
        Started();
        const double before = Gems();
        if (boughtOnThePopup) {
            Click(game->Menu()->starterPackButton->gameObject());
            Frames(10);
            ASSERT_TRUE(PopupShows());
            Click(Popup()->offerPackSection->packOffer->gameObject());
            ASSERT_TRUE(UntilPurchasedMode(*Popup()->offerPackSection));
        } else {
            BuyWithoutAScreen();
            Frames(12);
            ASSERT_TRUE(PopupShows()) << "the game shows the waiting offer";
        }
        ASSERT_TRUE(Popup()->buttonExit->gameObject().activeInHierarchy());
        Click(Popup()->buttonExit->gameObject());
        Seconds(5.0f);
        EXPECT_EQ(Gems(), before + 100) << "granted although its page was closed";
        EXPECT_FALSE(timeline->HasPurchase());
        Seconds(3.0f);
        EXPECT_EQ(Gems(), before + 100) << "once";
    }
}

// Bought while no offer screen shows: the game opens the popup, which shows the offer without its exit
// and grants it once.
TEST_F(OfferPopupScene, ABoughtOfferWaitingIsShownByThePopupAndGrantedOnce) {
    Started();
    const double before = Gems();
    BuyWithoutAScreen();
    Frames(2);
    ASSERT_TRUE(timeline->HasPurchase());
    ExpectShownThenGrantedOnce(before);
}

// The same while the store is not initialised (offline): the grant needs no store.
TEST_F(OfferPopupScene, ABoughtOfferWaitingIsShownAndGrantedAlsoOffline) {
    Started();
    const double before = Gems();
    BuyWithoutAScreen();
    Frames(2);
    ASSERT_TRUE(timeline->HasPurchase());
    Store().Core().OnInitializeFailed(platform::StoreInitializationFailureReason::PurchasingUnavailable);
    ASSERT_FALSE(Store().IsInitialized());
    ExpectShownThenGrantedOnce(before);
}

// Bought in the shop: the shop's section starts the display; the shop closed mid-way lets the game open
// the popup over the same entry, which starts a second display. The entry is granted once.
TEST_F(OfferPopupScene, AnOfferBoughtInTheShopClosedMidWayIsGrantedOnce) {
    Started();
    vyr::UI_Shop& shop = *game->Menu()->infoPages->premiumCurrencyShopUI;
    Click(game->inGameMenu->bottomGUI->shopButton->gameObject());
    Frames(10);
    ASSERT_TRUE(shop.IsVisible()) << "the bottom bar's shop button opens the shop";
    vyr::OfferPackSection& section = *shop.shopSectionOfferPack;
    ASSERT_TRUE(section.gameObject().activeInHierarchy()) << "the offer heads the shop";
    const double before = Gems();
    Click(section.packOffer->gameObject());
    ASSERT_TRUE(UntilPurchasedMode(section)) << "confirmed while the shop shows it";
    Seconds(1.0f);
    shop.Close();
    Seconds(1.0f);
    ASSERT_TRUE(PopupShows()) << "the shop closed before the grant: the popup shows the entry";
    EXPECT_TRUE(Popup()->buttonExit->gameObject().activeSelf());
    Seconds(5.0f);
    EXPECT_EQ(Gems(), before + 100) << "two displays over one entry, one grant";
    EXPECT_FALSE(timeline->HasPurchase());
    Seconds(3.0f);
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(Gems(), before + 100);
}

// A popup queued while the tutorial holds it waits out of sight and lets taps through to the game; once
// the hold ends it shows.
TEST_F(OfferPopupScene, APopupQueuedBehindTheTutorialWaitsOutOfSight) {
    Started();
    vyr::TutorialState state = game->tutorialController->State();
    const vyr::TutorialStage free = state.currentTutorial;
    state.currentTutorial = vyr::TutorialStage::BUY;
    game->tutorialController->SetState(state);
    ASSERT_TRUE(game->tutorialController->IsTutorial());
    game->infoBox->PushPackOffer();
    Frames(20);
    vyr::QuickPackOffer* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsVisible());
    const engine::Vector2 centre{270.0f, 480.0f};
    engine::GameObject* under = engine::EventSystem::current()->ObjectUnder(centre);
    for (engine::Transform* at = under != nullptr ? &under->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        EXPECT_NE(&at->gameObject(), &popup->gameObject()) << "a tap in its place reaches the game";
    }
    state.currentTutorial = free;
    game->tutorialController->SetState(state);
    Frames(20);
    EXPECT_TRUE(PopupShows()) << "shown once the tutorial lets it";
}

// The coins page asked for while another page shows (the card-upgrade tutorial asks for it over the
// collection) waits out of sight: a tap in its place reaches what is under it.
TEST_F(OfferPopupScene, TheCoinsPageQueuedBehindAnotherPageWaitsOutOfSight) {
    Started();
    vyr::TutorialState state = game->tutorialController->State();
    const vyr::TutorialStage free = state.currentTutorial;
    state.currentTutorial = vyr::TutorialStage::BUY;
    game->tutorialController->SetState(state);
    game->infoBox->PushMediumCurrency();
    Frames(20);
    vyr::UI_MediumCurrency* page = game->infoBox->ResourcedUI()->mediumCurrency.instance.get();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsRequestedOrVisible());
    EXPECT_FALSE(page->IsVisible());
    const engine::Vector2 centre{0.5f * static_cast<float>(engine::Screen::width()),
                                 0.5f * static_cast<float>(engine::Screen::height())};
    engine::GameObject* under = engine::EventSystem::current()->ObjectUnder(centre);
    for (engine::Transform* at = under != nullptr ? &under->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        EXPECT_NE(&at->gameObject(), &page->gameObject()) << "a tap in its place reaches the game";
    }
    state.currentTutorial = free;
    game->tutorialController->SetState(state);
    Frames(20);
    EXPECT_TRUE(page->IsVisible()) << "shown once the tutorial lets it";
}

// The fight-boss button moves along the top bar to the slot of the stage's last wave; in every slot a tap
// on it reaches it, not the offer button shown at the same time.
TEST_F(OfferPopupScene, TheFightBossButtonIsTappableBesideTheOfferButtonInEverySlot) {
    Started();
    ASSERT_TRUE(game->Menu()->starterPackButton->gameObject().activeInHierarchy());
    vyr::TopUI& top = *game->TopBar();
    game->stageActive->state.repeatCurrentWave = true;
    top.UpdateFightBossButtonVisibility();
    Frames(2);
    engine::RectTransform& button = *top.fightBossButtonTransform;
    ASSERT_TRUE(button.gameObject().activeInHierarchy());
    const int slots = std::max<int>(1, static_cast<int>(top.groups.size()));
    for (int slot = 0; slot < slots; ++slot) {
        const float x = (static_cast<float>(slot) + 0.5f) / static_cast<float>(slots);
        button.SetAnchorMin({x, button.anchorMin().y});
        button.SetAnchorMax({x, button.anchorMax().y});
        Frames(1);
        engine::Vector2 centre;
        ASSERT_TRUE(engine::EventSystem::ScreenPointOf(button.gameObject(), centre));
        const engine::GameObject* under = engine::EventSystem::current()->ObjectUnder(centre);
        bool reached = false;
        for (const engine::Transform* at = under != nullptr ? &under->transform() : nullptr; at != nullptr;
             at = at->parent()) {
            reached = reached || &at->gameObject() == &button.gameObject();
        }
        EXPECT_TRUE(reached) << "slot " << slot << " of " << slots << ": "
                             << (under != nullptr ? under->Name() : std::string("nothing"));
    }
}

// A lost wave brings the kickstart popup, answered by a click on its decline button.
TEST_F(OfferPopupScene, ALostWaveBringsTheKickstartPopupDeclinedByAClick) {
    Started(false);
    game->cooldownKickstart = 0.0f;
    game->stageActive->state.wave = 2;
    Frames(1);
    game->levelManager->FailWave({});
    ASSERT_TRUE(game->levelManager->offerKickstart);
    engine::Ref<vyr::KickstartUIController> kickstart;
    for (int frame = 0; frame < 300 && !(kickstart && kickstart->IsVisible()); ++frame) {
        Frames(1);
        // Released once it closes.
        kickstart = dynamic_cast<vyr::KickstartUIController*>(
            game->Menu()->infoPages->uIResourced->GetInstance(vyr::LazyScreens::Kickstart, false, false));
    }
    ASSERT_TRUE(kickstart && kickstart->IsVisible()) << "after the lost wave's banners";
    EXPECT_NE(kickstart->currentOffer2, vyr::KickstartType::NONE) << "a second reward is drawn";
    engine::GameObject* decline = nullptr;
    for (engine::Button* button : kickstart->gameObject().GetComponentsInChildren<engine::Button>()) {
        if (button->Name() == "Decline") {
            decline = &button->gameObject();
        }
    }
    ASSERT_NE(decline, nullptr);
    Click(*decline);
    Frames(20);
    EXPECT_TRUE(!kickstart || !kickstart->gameObject().activeInHierarchy()) << "declined and gone";
    EXPECT_FALSE(game->CanPushKickstartRV()) << "the decline starts the cooldown";
    EXPECT_FALSE(game->levelManager->offerKickstart);
}

} // namespace
