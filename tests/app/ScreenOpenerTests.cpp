/*
 * Drives the calls that open the game's pages, popups and lazily loaded screens, and checks what
 * becomes visible, in which order and with which data. Each test builds a PagesWorld, puts
 * resident pages into its page holder or registers templates and loaders for lazy screens, then
 * calls an opener. Pages reached through a card wait for the inspection animation, so those tests
 * advance the clock before looking. Small subclasses count or log calls where the real page shows
 * no result that is easy to read.
 */
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/MainGameScene.h"
#include "app/QuitConfirmationUI.h"
#include "app/ScreenTestSupport.h"
#include "app/SimplePopupUI.h"
#include "app/UI_InfoTop.h"
#include "battle/EnemyInfoScript.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUIScript.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/SwitchCardUI.h"
#include "cards/UI_CardDetails.h"
#include "economy/GemCurrencyShopSection.h"
#include "economy/MediumCurrencyShopSection.h"
#include "economy/UI_InstantBuy.h"
#include "economy/UI_MediumCurrency.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/CardData.h"
#include "game/IUseInfoTopUI.h"
#include "game/LootboxDefinition.h"
#include "game/WaveInfo.h"
#include "lib/SetTextUI.h"
#include "meta/MoneyBonusOverview.h"
#include "meta/TowerBonusOverview.h"
#include "platform/AudioToolkit.h"
#include "platform/Localization.h"
#include "services/AudioController.h"
#include "services/RequestPermissionScript.h"
#include "support/LogCapture.h"
#include "towers/CardState.h"
#include "towers/UI_StatDetails.h"
#include "towers/UI_UnlockPopup.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using vyr::LazyScreens;
using vyr::UIResourced;

// Any page or component that writes its name into a shared list when it is initialised.
template <class Base>
class Recording : public Base {
public:
    // Stays null until a test sets it, so an initialisation that runs while the page is being
    // added is simply not recorded.
    std::vector<std::string>* log = nullptr;

protected:
    void OnInitialize() override {
        if (log != nullptr) {
            log->push_back(this->gameObject().Name());
        }
        // The name is recorded before the base runs, so anything the base sets off is logged after
        // its page.
        Base::OnInitialize();
    }
};

// Replaces the rebuild with a counter, so a test can tell how often the collection was asked to
// refresh without any cards being laid out.
class CountingCollection : public vyr::CollectionUIController {
public:
    int refills = 0;
    void UpdateCollections() override { ++refills; }
};

// Counts overview refreshes in place of doing them, so a test can see whether closing another page
// reached the lootbox page.
class CountingLootbox : public vyr::LootboxOpeningScript {
public:
    int overviews = 0;
    void UpdateOverview() override { ++overviews; }
    // The openers' tests queue no box, which would close the real screen at once.
    void OpenPage() override { vyr::InfoPopup::OpenPage(); }
};

// Counts initialisations and skips the base on purpose of the count alone; the test needs no
// working shop content behind it.
class CountingMediumCurrency : public vyr::UI_MediumCurrency {
public:
    int initialisations = 0;

protected:
    void OnInitialize() override { ++initialisations; }
};

struct PagesWorld : vyrtest::ScreenWorld {
    // Registered prefabs live in static storage that outlasts the world, so they are cleared here
    // to keep one test or table case from seeing another's templates.
    ~PagesWorld() { engine::Resources::Clear(); }

    vyr::CardInspectAnimScript& AddInspection() {
        auto& inspection = AddResident<vyr::CardInspectAnimScript>("CardInspect");
        // The page holder has to point at the inspection, because the openers reach it from there
        // and not by searching the scene.
        pages->cardInspect = inspection;
        return inspection;
    }

    // Builds a card view with its own state and data. The state takes the data as a raw pointer,
    // so the world keeps the owning pointer in cardData for as long as the card may be used.
    vyr::CardUIScript& AddCard(vyr::CardID id) {
        auto& view = engine::RectTransform::Create("Card").AddComponent<vyr::CardUIScript>();
        auto data = std::make_shared<vyr::CardData>();
        data->cardID = id;
        cardData.push_back(data);
        view.card = std::make_shared<vyr::CardState>(vyr::CardType::TOWER, data.get(), nullptr, 10);
        return view;
    }

    // Creates a game state and marks it started, for tests that need a running game.
    void Run() {
        game->gameState.emplace();
        game->gameState->isStarted = true;
    }

    // Holds shared pointers and not the objects themselves, so the addresses given to the card
    // states stay valid when the vector grows.
    std::vector<std::shared_ptr<vyr::CardData>> cardData;
};

TEST(InfoScriptOpeners, InitialisationRunsInTheHoldersOrderWithTheGemTargetBetween) {
    PagesWorld s;
    std::vector<std::string> log;
    // The type_identity argument carries the page type, since a template parameter of a lambda
    // can't be named in a plain call and has to be deduced.
    const auto add = [&]<class T>(std::type_identity<T>, const char* name) -> T& {
        auto& page = s.AddResident<Recording<T>>(name);
        page.log = &log;
        return page;
    };
    s.pages->premiumCurrencyShopUI = add(std::type_identity<vyr::UI_Shop>{}, "shop");
    s.pages->collectionUI = add(std::type_identity<vyr::CollectionUIController>{}, "collection");
    s.pages->cardComparisonUI = add(std::type_identity<vyr::CardComparisonUIController>{}, "comparison");
    s.pages->lootboxOpen = add(std::type_identity<vyr::LootboxOpeningScript>{}, "lootbox");
    s.pages->cardOverview = add(std::type_identity<vyr::CardOverviewUIController>{}, "overview");
    s.pages->allyOverview = add(std::type_identity<vyr::AllyOverviewUI>{}, "allyOverview");
    s.pages->allyUnlock = add(std::type_identity<vyr::AllyUnlockUI>{}, "allyUnlock");
    s.pages->getGems = add(std::type_identity<vyr::UI_QuickShop>{}, "quickShop");
    s.pages->cardInspect = add(std::type_identity<vyr::CardInspectAnimScript>{}, "inspect");
    s.pages->cardUpgrade = add(std::type_identity<vyr::CardUpgradeScreen>{}, "upgrade");
    s.pages->switchTowers = add(std::type_identity<vyr::SwitchCardUI>{}, "switch");
    s.pages->quitConfirmation = add(std::type_identity<vyr::QuitConfirmationUI>{}, "quit");
    // The gem target event writes into the same list as the pages, which is how its place between
    // two of them can be checked.
    s.info->onSetGemTarget.AddListener([&](engine::Transform*) { log.push_back("gem target"); });
    // Drops whatever was written while the pages were being added, so the list holds just what
    // Initialize does.
    log.clear();
    s.info->Initialize(*s.game);
    // The gem target comes after the quick shop and before the inspection; moving a page's
    // initialisation across it breaks this list.
    const std::vector<std::string> expected = {
        "shop",      "collection", "comparison", "lootbox", "overview", "allyOverview", "allyUnlock",
        "quickShop", "gem target", "inspect",    "upgrade", "switch",   "quit"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(vyr::UIResourced::uiResourced.get(), s.registry.get()) << "the holder registered the registry";
}

TEST(InfoScriptOpeners, TheLootboxPageOpensStackedOnlyWhenNothingHoldsItBack) {
    struct Case {
        const char* what;
        LazyScreens loaded; // a screen live before the call; GoalCompleted: none
        bool alreadyOpen;
        bool opens;
    };
    const Case cases[] = {
        {"free", LazyScreens::GoalCompleted, false, true},
        {"already open", LazyScreens::GoalCompleted, true, false},
        {"retrieved purchases shown", LazyScreens::RetrievedIAP, false, false},
        {"permission asked", LazyScreens::RequestPermission, false, false},
        {"consent asked", LazyScreens::GDPR, false, false},
    };
    // Every case gets a new world, so a screen loaded or opened in one can't hold back the lootbox
    // page in the next.
    for (const Case& c : cases) {
        PagesWorld s;
        auto& lootbox = s.AddResident<CountingLootbox>("Lootbox");
        s.pages->lootboxOpen = lootbox;
        // All three blocking screens are registered in each case, but only the one named in the
        // case is made live; being registered alone must not hold the page back.
        for (const LazyScreens id :
             {LazyScreens::RetrievedIAP, LazyScreens::RequestPermission, LazyScreens::GDPR}) {
            s.RegisterScreen<vyrtest::TestPage>(id, "UI/" + vyr::ToString(id));
        }
        if (c.loaded != LazyScreens::GoalCompleted) {
            s.registry->GetInstance(c.loaded, true, true);
        }
        if (c.alreadyOpen) {
            // The first push brings the page into the open state, so the push under test is the
            // second one.
            s.info->PushLootboxOpen();
        }
        // Remembering the earlier state separates opening from being open: in the "already open"
        // case the page is visible before and after, so the expression below is false, as
        // expected.
        const bool wasVisible = lootbox.IsVisible();
        s.info->PushLootboxOpen();
        EXPECT_EQ(lootbox.IsVisible() && !wasVisible, c.opens) << c.what;
        if (c.opens) {
            EXPECT_EQ(s.info->infoStack.get(), &lootbox) << "stacked: open at once, on top";
        }
    }
}

TEST(InfoScriptOpeners, CardOverviewOpensAfterTheInspectionAndSendsTheCardBackWhenClosed) {
    PagesWorld s;
    auto& inspection = s.AddInspection();
    auto& overview = s.AddResident<vyr::CardOverviewUIController>("Overview");
    overview.cardDetailsLeft = overview.gameObject().AddComponent<vyr::UI_CardDetails>();
    auto& collection = s.AddResident<CountingCollection>("Collection");
    auto& lootbox = s.AddResident<CountingLootbox>("Lootbox");
    s.pages->cardOverview = overview;
    s.pages->collectionUI = collection;
    s.pages->lootboxOpen = lootbox;
    // The collection has to be visible here, because closing the overview refreshes it only in
    // that case; the lootbox page stays hidden for the opposite check.
    collection.ShowModal(false);
    vyr::CardUIScript& card = s.AddCard(vyr::CardID::C_Money);

    s.info->PushCardOverview(nullptr, card);
    EXPECT_TRUE(inspection.IsShowing());
    EXPECT_FALSE(overview.IsVisible()) << "the page waits for the inspection's delay";
    // A second push while the inspection is already out must neither disturb the pending opening
    // nor start another one.
    s.info->PushCardOverview(nullptr, card);
    // The steps are 0.24 seconds until the page opens, then 0.34 with the card still out, then 0.4
    // more to bring it home.
    s.Seconds(0.24f);
    ASSERT_TRUE(overview.IsVisible());
    EXPECT_EQ(overview.cardDetailsLeft->cardState, card.card);
    EXPECT_FALSE(overview.cardDetailsLeft->onCardSelected) << "no selection on a plain overview";

    // Taken after opening, so the refills that opening caused don't count towards the one expected
    // from closing.
    const int built = collection.refills; // the collection builds itself when it opens
    overview.Close();
    EXPECT_EQ(collection.refills, built + 1) << "the visible collection is refreshed";
    EXPECT_EQ(lootbox.overviews, 0) << "the lootbox page is not visible";
    EXPECT_TRUE(inspection.IsShowing()) << "the card flies back after its own delay";
    s.Seconds(0.34f);
    EXPECT_TRUE(inspection.IsShowing()) << "and ends the zoom once it is home";
    s.Seconds(0.4f);
    EXPECT_FALSE(inspection.IsShowing());
}

TEST(InfoScriptOpeners, ASecondInspectionWhileOneIsOutIsIgnored) {
    PagesWorld s;
    auto& inspection = s.AddInspection();
    vyr::CardUIScript& card = s.AddCard(vyr::CardID::C_Money);
    int first = 0;
    int second = 0;
    // Both requests come before any time passes, so the second arrives while the first is still
    // waiting for its delay.
    inspection.PlayForward(card, [&] { ++first; });
    inspection.PlayForward(card, [&] { ++second; });
    s.Seconds(0.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the ignored request's callback never runs";

    // Ends the first inspection, so the next request is not ignored for the same reason as the
    // second one above.
    inspection.CloseAndCleanup();
    int aborted = 0;
    inspection.PlayForward(card, [&] { ++aborted; });
    // The abort comes before the delay has run out, which is the only time a pending callback can
    // still be cancelled.
    s.info->AbortCardInspection();
    s.Seconds(0.3f);
    EXPECT_EQ(aborted, 0) << "an abort cancels the pending opening";
    EXPECT_FALSE(inspection.IsShowing());
    // The abort must also switch the object off, not just drop the callback.
    EXPECT_FALSE(inspection.gameObject().activeSelf());
}

TEST(InfoScriptOpeners, TheCardSwitchFollowsTheTutorialsCardGateAndLeadsToTheSwitchPage) {
    struct Case {
        vyr::TutorialStage step;
        vyr::CardID card;
        bool opens;
    };
    // The first two rows use the same card and differ in the step; the last two use the same step
    // and differ in the card. Together they show that the gate depends on both.
    const Case cases[] = {
        {vyr::TutorialStage::NONE, vyr::CardID::C_Money, true},
        {vyr::TutorialStage::AA_TOWER_SWITCH3, vyr::CardID::C_Money, false},
        {vyr::TutorialStage::AA_TOWER_SWITCH3, static_cast<vyr::CardID>(115000), true},
    };
    for (const Case& c : cases) {
        PagesWorld s;
        s.AddInspection();
        auto& overview = s.AddResident<vyr::CardOverviewUIController>("Overview");
        overview.cardDetailsLeft = overview.gameObject().AddComponent<vyr::UI_CardDetails>();
        auto& switchPage = s.AddResident<vyr::SwitchCardUI>("Switch");
        s.pages->cardOverview = overview;
        s.pages->switchTowers = switchPage;
        // The step is set before the push, because the opener decides by the step that is current
        // when it is called.
        s.tutorial->SetStep(c.step);
        vyr::CardUIScript& card = s.AddCard(c.card);
        s.info->PushCardSwitch(card);
        s.Seconds(0.24f);
        // An assert, since the lines below read the selection callback, which is of use only if
        // the page opened as the case says.
        ASSERT_EQ(overview.IsVisible(), c.opens) << static_cast<int>(c.card);
        if (!c.opens) {
            continue;
        }
        // Unlike a plain overview, one opened for a switch carries a selection callback.
        ASSERT_TRUE(overview.cardDetailsLeft->onCardSelected);
        // Calls the callback directly, as a selection would, and expects the switch page to open
        // with that same card as the new one.
        overview.cardDetailsLeft->onCardSelected(card.card);
        EXPECT_TRUE(switchPage.IsVisible());
        EXPECT_EQ(switchPage.newCard, card.card);
    }
}

TEST(InfoScriptOpeners, ComparisonAndAllyPagesOpenThroughTheInspection) {
    PagesWorld s;
    auto& inspection = s.AddInspection();
    auto& comparison = s.AddResident<vyr::CardComparisonUIController>("Comparison");
    // Left and right details sit on separate child objects, so each side keeps its own card state.
    comparison.cardDetailsLeft =
        engine::RectTransform::Create("Left", &comparison.transform()).AddComponent<vyr::UI_CardDetails>();
    comparison.cardDetailsRight =
        engine::RectTransform::Create("Right", &comparison.transform()).AddComponent<vyr::UI_CardDetails>();
    auto& ally = s.AddResident<vyr::AllyOverviewUI>("Ally");
    auto& collection = s.AddResident<CountingCollection>("Collection");
    s.pages->cardComparisonUI = comparison;
    s.pages->allyOverview = ally;
    s.pages->collectionUI = collection;

    auto active = std::make_shared<vyr::TowerCardState>();
    auto other = std::make_shared<vyr::TowerCardState>();
    // The active card goes to the left side and the other to the right; swapping the arguments
    // would swap the two checks below.
    s.info->PushCardComparison(active, other, s.AddCard(vyr::CardID::C_Money));
    s.Seconds(0.24f);
    ASSERT_TRUE(comparison.IsVisible());
    EXPECT_EQ(comparison.cardDetailsLeft->cardState, active);
    EXPECT_EQ(comparison.cardDetailsRight->cardState, other);
    EXPECT_TRUE(comparison.cardDetailsRight->onCardSelected) << "the right card can be selected";
    comparison.Close();
    // As long as the two waits after closing the overview taken together, 0.34 and 0.4 seconds, so
    // the card is home again.
    s.Seconds(0.74f);
    EXPECT_FALSE(inspection.IsShowing()) << "closing the comparison sends the card back";

    // The page has its own widget for the ally. The card that was pushed is a different object,
    // and the check below makes sure the page did not take it over.
    auto& ownCard =
        engine::RectTransform::Create("OwnCard", &ally.transform()).AddComponent<vyr::AllyCardUI>();
    ally.card = ownCard;
    auto& allyCard = engine::RectTransform::Create("AllyCard").AddComponent<vyr::AllyCardUI>();
    s.info->PushAllyOverview(allyCard);
    // Checked before any time passes: the callback is set during the push itself, while the page
    // still waits for the inspection.
    EXPECT_TRUE(ally.onSelected) << "the selection callback is set first";
    s.Seconds(0.24f);
    ASSERT_TRUE(ally.IsVisible());
    EXPECT_EQ(ally.card.get(), &ownCard) << "the page shows the ally on its own widget";
    ally.Close();
    EXPECT_EQ(collection.refills, 0) << "the collection is not visible";
    s.Seconds(0.74f);
    EXPECT_FALSE(inspection.IsShowing());
}

TEST(InfoScriptOpeners, TypedScreensAreSetUpBeforeTheyOpen) {
    PagesWorld s;
    s.RegisterTemplate<vyr::UI_InstantBuy>("UI/InstantBuy");
    s.RegisterTemplate<vyr::UI_StatDetails>("UI/StatDetails");
    // The counting subclass is registered under the path of the normal screen, so the registry
    // creates it as if it were the real one; the cast further down confirms this.
    s.RegisterTemplate<CountingMediumCurrency>("UI/MediumCurrency");

    int bought = 0;
    s.info->PushInstantBuy(vyr::CardID::C_Money, 3, 250, [&] { ++bought; });
    // Read straight after the push with no time advanced, since this popup is created, filled and
    // stacked within the call.
    vyr::UI_InstantBuy* buy = s.registry->instantBuy.instance.get();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->IsVisible()) << "stacked";
    EXPECT_EQ(buy->cardIDToGive, vyr::CardID::C_Money);
    EXPECT_EQ(buy->cardsToGive, 3);
    EXPECT_EQ(buy->brushesToGive, 250);
    // Runs the stored callback by hand to show that it is the one passed to the push.
    buy->onResourcesBought();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(buy->gameController.get(), s.game.get());

    // The second push finds the screen already live. The count of 2 shows that it is set up again
    // and not just left as it is.
    s.info->PushMediumCurrency();
    s.info->PushMediumCurrency();
    auto* medium = dynamic_cast<CountingMediumCurrency*>(s.registry->mediumCurrency.instance.get());
    ASSERT_NE(medium, nullptr);
    EXPECT_EQ(medium->initialisations, 2) << "initialised on every call, also while live";

    auto state = std::make_shared<vyr::TowerCardState>();
    s.info->PushStatDetails(state);
    ASSERT_TRUE(s.registry->statDetails.instance);
    // Compares the shared pointers, so the page must hold the very state that was pushed and not a
    // copy.
    EXPECT_EQ(s.registry->statDetails.instance->state, state);
}

TEST(InfoScriptOpeners, MissingArgumentsAndTemplatesAreLoggedAndMakeNothing) {
    PagesWorld s;
    s.RegisterTemplate<vyr::UI_StatDetails>("UI/StatDetails");
    vyr::MainGameScene::RegisterLazyScreens(); // the game scene's popup with its buy button
    {
        // Each block has its own capture, so a message logged by one call can't satisfy the check
        // of another.
        vyrtest::LogCapture log;
        s.info->PushStatDetails(nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "No tower card state provided."));
        EXPECT_FALSE(s.registry->statDetails.IsLoaded());
    }
    {
        vyrtest::LogCapture log;
        // A null definition is refused before the screen is loaded, so the loader stays empty even
        // though a valid box opens it further down.
        s.info->PushLootboxInfo(nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Lootbox definition must not be null"));
        EXPECT_FALSE(s.registry->lootboxInfo.IsLoaded());
    }
    {
        vyrtest::LogCapture log;
        // The arguments are valid here, but no template is registered for this popup, so the push
        // logs the failure and leaves the loader empty.
        s.info->PushInstantBuy(vyr::CardID::C_Money, 1, 1, nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not load LazyScreen instantBuy"));
        EXPECT_FALSE(s.registry->instantBuy.IsLoaded());
    }
    // Shows that the earlier refusal was due to the null argument: with a real definition the same
    // opener loads the page and hands it the pointer.
    vyr::LootboxDefinition box;
    s.info->PushLootboxInfo(&box);
    ASSERT_TRUE(s.registry->lootboxInfo.instance);
    EXPECT_EQ(s.registry->lootboxInfo.instance->definition, &box);
}

TEST(InfoScriptOpeners, ThePermissionRequestUsesTheNotificationTextsAndIsNotRedone) {
    PagesWorld s;
    s.AddSettings();
    s.RegisterScreen<vyr::RequestPermissionScript>(LazyScreens::RequestPermission, "UI/Permission");
    int accepted = 0;
    s.info->RequestPermission([&] { ++accepted; }, [] {});
    // Fetches the screen the request has just created; the cast gives null if it is missing or of
    // another type, which the assert catches.
    auto* page = dynamic_cast<vyr::RequestPermissionScript*>(
        s.registry->GetInstance(LazyScreens::RequestPermission, false, false));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVisible());
    EXPECT_EQ(page->request.titleKey, s.settings->requests.notification.titleKey);
    // The second request passes empty callbacks. Had they replaced the first ones, accepting would
    // leave the counter at 0.
    s.info->RequestPermission([] {}, [] {});
    page->onAccept();
    EXPECT_EQ(accepted, 1) << "a visible page keeps its first callbacks";
}

TEST(InfoScriptOpeners, TheUnlockNoticeWaitsWhileLevelUpsAreHeld) {
    PagesWorld s;
    s.RegisterScreen<vyr::UI_UnlockPopup>(LazyScreens::UnlockPopup, "UI/Unlock");
    // A running tutorial step is what holds the notice back, so it must be set before the push.
    s.tutorial->SetStep(vyr::TutorialStage::BUYLOOTBOX1);
    ASSERT_TRUE(s.tutorial->IsTutorial());
    s.info->PushUnlockInfo(vyr::UnlockType::LOCATION);
    // The page already exists and knows its unlock type while it waits; only showing it is
    // delayed.
    auto* page =
        dynamic_cast<vyr::UI_UnlockPopup*>(s.registry->GetInstance(LazyScreens::UnlockPopup, false, false));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->unlockType, vyr::UnlockType::LOCATION);
    s.Seconds(0.3f);
    EXPECT_FALSE(page->IsVisible()) << "a running tutorial step holds level-up notices";
    // Ending the step releases the notice without a second push, and it appears within the next
    // 0.3 seconds.
    s.tutorial->SetStep(vyr::TutorialStage::NONE);
    s.Seconds(0.3f);
    EXPECT_TRUE(page->IsVisible());
}

TEST(InfoScriptOpeners, IsAddingBoostAsksTheLiveOverviews) {
    PagesWorld s;
    s.RegisterScreen<vyr::MoneyBonusOverview>(LazyScreens::MoneyBoost, "UI/MoneyBoost");
    s.RegisterScreen<vyr::TowerBonusOverview>(LazyScreens::TowerBoost, "UI/TowerBoost");
    // With neither overview loaded the answer is false, and asking must not load one as a side
    // effect.
    EXPECT_FALSE(s.info->IsAddingBoost());
    EXPECT_FALSE(s.registry->GetLoader(LazyScreens::MoneyBoost)->IsLoaded()) << "nothing is loaded to ask";
    s.info->PushMoneyBonusOverview();
    s.info->PushTowerSpeedBonusOverview();
    // Both overviews are live now but neither is adding a boost, so being open is not enough for a
    // true answer.
    EXPECT_FALSE(s.info->IsAddingBoost());
    // Casting to a reference throws if the screen has another type, so a wrong loader fails the
    // test here. Setting one of the two flags is enough for the answer to turn true.
    dynamic_cast<vyr::TowerBonusOverview&>(*s.registry->GetInstance(LazyScreens::TowerBoost, false, false))
        .addingBoost = true;
    EXPECT_TRUE(s.info->IsAddingBoost());
}

TEST(InfoScriptOpeners, TheTermsPanelPlaysThePopupSoundWhenItShows) {
    PagesWorld s;
    vyr::AppController& app = s.MakeAppController();
    auto& audio = s.world.CreateGameObject("Audio", &app.transform()).AddComponent<vyr::AudioController>();
    // The audio controller is in the list before the app object is activated, so whatever
    // activation does with the list includes it.
    app.appBehaviours.push_back(&audio);
    app.gameObject().SetActive(true);
    s.info->termsAndConditionsAnimator =
        engine::RectTransform::Create("Terms", &s.info->transform()).AddComponent<engine::Animator>();
    s.info->termsAndConditionsAnimator->SetRuntimeAnimatorController(vyrtest::ShowHideController());
    // The played sounds are kept in static storage, so they are cleared right before the action;
    // the exact comparison below would fail on any earlier sound.
    platform::AudioToolkit::Reset();
    s.info->PushTermsAndConditions();
    s.Frame();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds(), std::vector<std::string>{"sfx_default_pop_up"});
    // The panel is still showing from the first push, so the list of sounds must stay at one
    // entry.
    s.info->PushTermsAndConditions();
    s.Frame();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds().size(), 1U)
        << "a panel already showing is not shown again";
}

TEST(InfoScriptOpeners, TheMergeReminderPlaysItsPopupSoundWhenItOpens) {
    PagesWorld s;
    vyr::AppController& app = s.MakeAppController();
    auto& audio = s.world.CreateGameObject("Audio", &app.transform()).AddComponent<vyr::AudioController>();
    app.appBehaviours.push_back(&audio);
    app.gameObject().SetActive(true);
    auto& reminder = s.AddResident<vyr::SimplePopupUI>("MergeReminder");
    // The popup's own sound type picks the sound, which is why this expects a different one from
    // the terms panel's default.
    reminder.soundtype = vyr::AudioController::PopUpSoundType::LevelUp;
    platform::AudioToolkit::Reset();
    reminder.ShowModal(false);
    // No frame is advanced here, so the sound has to play during ShowModal itself.
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds(), std::vector<std::string>{"sfx_level_up"});
}

TEST(InfoScriptOpeners, TheCreepInfoShowsTheWavesTranslatedTexts) {
    PagesWorld s;
    s.AddSettings();
    // Builds the page in code with its two labels, because the texts can only be set once title
    // and info are linked.
    engine::Resources::RegisterPrefab(
        "UI/EnemyInfo", {"EnemyInfo", [](engine::GameObject& root) {
                             auto& page = root.AddComponent<vyr::EnemyInfoScript>();
                             const auto label = [&root](const char* name) {
                                 auto& object = engine::RectTransform::Create(name, &root.transform());
                                 auto& setter = object.AddComponent<vyr::SetTextUI>();
                                 // The text sits on the same object as its setter, which lets the
                                 // checks below find it with GetComponent on the setter.
                                 setter.textUI = object.AddComponent<engine::Text>();
                                 return engine::Ref<vyr::SetTextCore>(setter);
                             };
                             page.CreepTitle = label("Title");
                             page.CreepInfo = label("Info");
                         }});
    s.registry->SetLoader(LazyScreens::EnemyInfo,
                          std::make_unique<UIResourced::LazyPopup<vyr::EnemyInfoScript>>("UI/EnemyInfo"));
    vyr::WaveInfo wave;
    // Only the name gets a translation. The title must then read "Runner", while the info text has
    // none and falls back to its key.
    platform::Localization::SetTranslation(platform::Localization::DefaultLanguage, wave.nameKey(), "Runner");
    s.info->PushCreepInfo(wave);
    auto* page =
        dynamic_cast<vyr::EnemyInfoScript*>(s.registry->GetInstance(LazyScreens::EnemyInfo, false, false));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CreepTitle->GetComponent<engine::Text>()->text(), "Runner");
    EXPECT_EQ(page->CreepInfo->GetComponent<engine::Text>()->text(), wave.infoKey())
        << "a term without a translation shows its name";
}

TEST(InfoScript, SceneLinksSortTheDirectChildrenByTheirStartTag) {
    PagesWorld s;
    auto& shown = engine::RectTransform::Create("Shown", &s.info->transform());
    auto& hidden = engine::RectTransform::Create("Hidden", &s.info->transform());
    // The tag is set before the links are collected, since the sorting goes by the tag found at
    // that moment.
    hidden.SetTag(vyr::InfoScript::DisabledOnStartTag);
    // A child of a child, which must end up in neither list; searching the whole tree would make
    // the enable list three long.
    engine::RectTransform::Create("Grandchild", &shown.transform());
    s.info->FindSceneLinks();
    ASSERT_EQ(s.info->onStartDisable.size(), 1u);
    EXPECT_EQ(s.info->onStartDisable[0].get(), &hidden);
    // The background made with the world, and the untagged child; never a grandchild.
    EXPECT_EQ(s.info->onStartEnable.size(), 2u);
    // Children are collected in order, so the background comes first and the newly added child
    // last.
    EXPECT_EQ(s.info->onStartEnable.back().get(), &shown);
}

// A small page that can carry the header: it hands over its game controller, ignores ClickClose
// and passes Close on to the popup. The call there names its base, as a plain Close would call
// itself without end.
class ShopHeaderPage : public vyr::InfoPopup, public vyr::IUseInfoTopUI {
public:
    vyr::GameController* GameController() const override { return gameController.get(); }
    void ClickClose() override {}
    void Close() override { InfoPopup::Close(); }
};

TEST(UI_InfoTop, TheGemButtonStacksTheShopAtItsSectionOrMovesAnOpenShop) {
    PagesWorld s;
    auto& shop = s.AddResident<vyr::UI_Shop>("Shop");
    s.pages->premiumCurrencyShopUI = shop;
    shop.content = engine::RectTransform::Of(engine::RectTransform::Create("Content", &shop.transform()));
    // Makes a shop section of the given type at height y inside the content column, which
    // therefore has to exist first.
    const auto section = [&shop]<class Section>(std::type_identity<Section>, float y) -> Section& {
        auto& object = engine::RectTransform::Create("Section", &shop.content->transform());
        engine::RectTransform::Of(object)->SetLocalPosition({0.0f, y, 0.0f});
        return object.AddComponent<Section>();
    };
    // The sections lie below the column's origin, so the column must move up by the same amount to
    // bring one to the top: -500 gives 500 and -800 gives 800.
    shop.shopSectionMediumCurrency = section(std::type_identity<vyr::MediumCurrencyShopSection>{}, -500.0f);
    shop.shopSectionGems = section(std::type_identity<vyr::GemCurrencyShopSection>{}, -800.0f);
    auto& page = s.AddResident<ShopHeaderPage>("Collection");
    auto& header = engine::RectTransform::Create("Header", &page.transform()).AddComponent<vyr::UI_InfoTop>();
    // The header is tied to its page before the page is shown; through it the button can later
    // close that page.
    header.Initialize(page);
    page.ShowModal(false);

    header.OnHardCurrencyButtonClick();
    // The button must do nothing at all here, not even request the shop, so the check covers
    // requested as well as visible.
    EXPECT_FALSE(shop.IsRequestedOrVisible()) << "nothing before the tutorial unlocked free gems";

    s.tutorial->SetFreeGems(true);
    header.OnHardCurrencyButtonClick();
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_EQ(shop.focus, vyr::UI_Shop::FocusOn::Gems);
    EXPECT_EQ(shop.content->anchoredPosition().y, 800.0f) << "the gem section at the column's top";
    // The shop is visible at once, but the page beneath needs this time to finish closing. Closing
    // it must not take the shop off the stack.
    s.Seconds(0.3f);
    EXPECT_FALSE(page.IsRequestedOrVisible()) << "the page with the header closed";
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), &shop) << "the shop is left on top";

    // The shop is already open, so this only moves its column from 800 to 500; the focus keeps the
    // value from the first opening.
    header.OpenShopForCurrency(vyr::CurrencyType::Medium);
    EXPECT_EQ(shop.focus, vyr::UI_Shop::FocusOn::Gems) << "an open shop is not reopened";
    EXPECT_EQ(shop.content->anchoredPosition().y, 500.0f) << "placed once at the medium-currency section";
}

TEST(BottomGUIController, BarButtonsOpenTheirPagesAndEndTheTutorialStepsWaitingForThem) {
    using vyr::TutorialStage;
    struct Case {
        TutorialStage step;
        bool shop;
    };
    // The first row ends its step through the shop button and the next five through the collection
    // button. The last two press each button with no step running, where the page must open just
    // the same.
    const Case cases[] = {
        {TutorialStage::BUYLOOTBOX1, true},
        {TutorialStage::ROULETTEUPGRADE1, false},
        {TutorialStage::STCUPGRADE2, false},
        {TutorialStage::SWITCHTOWER2, false},
        {TutorialStage::ARMORBREAKING_SWITCH2, false},
        {TutorialStage::AA_TOWER_SWITCH2, false},
        {TutorialStage::NONE, true},
        {TutorialStage::NONE, false},
    };
    for (const Case& c : cases) {
        PagesWorld s;
        s.AddSettings();
        // The bar is set up on a game that has already started, so this comes before its
        // Initialize.
        s.Run();
        auto& shop = s.AddResident<vyr::UI_Shop>("Shop");
        auto& collection = s.AddResident<CountingCollection>("Collection");
        s.pages->premiumCurrencyShopUI = shop;
        s.pages->collectionUI = collection;
        auto& bar = engine::RectTransform::Create("Bottom").AddComponent<vyr::BottomGUIController>();
        bar.Initialize(*s.game);
        // Set after the bar is initialised and before the press, so the button meets a step that
        // is already waiting for it.
        s.tutorial->SetStep(c.step);
        if (c.shop) {
            bar.OpenPremiumCurrencyShop();
        } else {
            bar.OpenCardCollection();
        }
        const int step = static_cast<int>(c.step);
        // Together the two checks require that exactly one page opens, the one belonging to the
        // button pressed.
        EXPECT_EQ(shop.IsRequestedOrVisible(), c.shop) << step;
        EXPECT_EQ(collection.IsRequestedOrVisible(), !c.shop) << step;
        // Without a step there is nothing to end, so the check is left out for those rows. For the
        // others it asks only that the step has moved on, not which one follows.
        if (c.step != TutorialStage::NONE) {
            EXPECT_NE(s.tutorial->CurrentTutorial(), c.step)
                << "the step waiting for this button ended: " << step;
        }
    }
}

} // namespace
