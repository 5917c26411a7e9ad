/*
 * Drives the game's menus through a simulated screen world and checks what the player and the
 * other controllers would see. Most tests build a MenuWorld, which wires the fold-out menu to a
 * notification controller and stub animators. They then call the menu's own methods and read back
 * flags, sprites, preferences or listener counts. Work that waits on time needs Frame or Seconds
 * to advance the simulated clock, so delays are tested just before and just after they expire.
 * Application, analytics and localization are reached through static calls, so their state is not
 * held by a test's own fixture.
 */
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#ifdef VYR_DEVELOPER_TOOLS
#include "app/DebugMenu.h"
#endif
#include "app/FoldOutMenuUIController.h"
#include "app/QuitConfirmationUI.h"
#include "app/ScreenTestSupport.h"
#include "app/TopUI.h"
#include "battle/UI_BossFX.h"
#include "battle/WaveUIController.h"
#include "economy/RetreivedConsumablesUIScript.h"
#include "economy/StarterPackButton.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/WorldMapSetup.h"
#include "lib/ISaveController.h"
#include "lib/SetTextUI.h"
#include "meta/BaseIsland.h"
#include "meta/BonusUIController.h"
#include "meta/WorldMapButton.h"
#include "platform/AppAnalytics.h"
#include "platform/Localization.h"
#include "services/AudioController.h"
#include "services/HapticController.h"
#include "services/LocalizationChange.h"
#include "services/NotificationController.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// The tests only read the Show parameter back with GetBool, so one idle state without transitions
// is enough.
std::shared_ptr<const engine::RuntimeAnimatorController> ShowBoolController() {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>();
    controller->AddParameter("Show", engine::AnimatorControllerParameterType::Bool);
    controller->AddState({"Idle", {}, 1.0f});
    return controller;
}

// Fixture shared by the fold-out and in-game menu tests. The constructor leaves out audio, haptics
// and switch images, so a test that needs them adds them itself and initialises the menu again.
struct MenuWorld : vyrtest::ScreenWorld {
    MenuWorld() {
        AddSettings();
        auto& object = engine::RectTransform::Create("FoldOut");
        menuUI = object.AddComponent<vyr::FoldOutMenuUIController>();
        menuUI->animator = object.AddComponent<engine::Animator>();
        menuUI->animator->SetRuntimeAnimatorController(ShowBoolController());
        auto& languages = engine::RectTransform::Create("Languages", &object.transform());
        menuUI->languageAnimator = languages.AddComponent<engine::Animator>();
        menuUI->languageAnimator->SetRuntimeAnimatorController(ShowBoolController());
        menuUI->blocker = engine::RectTransform::Create("Blocker", &object.transform());
        notifications = world.CreateGameObject("Notifications").AddComponent<vyr::NotificationController>();
        // The game must know the notification controller before the menu is initialised, because
        // the menu receives only the game and has to find its controllers through it.
        game->notifications = notifications;
        notifications->Initialize(*game);
        menuUI->Initialize(*game);
    }
    // Replaces any earlier game state with a fresh one, so call it before changing other fields of
    // that state.
    void Run(bool running) {
        game->gameState.emplace();
        game->gameState->isStarted = running;
    }
    // The application's sound facade, which outlives the game scene.
    vyr::AudioController& AddAudio() {
        // Parented to the application object rather than to the menu, so destroying the menu
        // leaves the controller alive.
        vyr::AppController& app = *vyr::BaseAppController::Instance();
        auto& audio = world.CreateGameObject("Audio", &app.transform()).AddComponent<vyr::AudioController>();
        audio.Initialize(app);
        return audio;
    }
    vyr::HapticController& AddHaptics() {
        auto& haptics = world.CreateGameObject("Haptics").AddComponent<vyr::HapticController>();
        game->hapticController = haptics;
        haptics.Initialize(*game);
        return haptics;
    }
    // One image per switch, and their sprites named "<switch>On" / "<switch>Off".
    void AddSwitchImages() {
        // Puts each image on its own child of the menu, so one switch can be hidden without hiding
        // the others.
        const auto image = [this](const char* name) {
            return engine::Ref<engine::Image>(
                engine::RectTransform::Create(name, &menuUI->transform()).AddComponent<engine::Image>());
        };
        menuUI->notificationsButtonImage = image("Notifications");
        menuUI->hapticFeedbackButtonImage = image("Haptics");
        menuUI->audioButtonImage = image("Audio");
        menuUI->musicButtonImage = image("Music");
        art->notificationsEnabled = "NotificationsOn";
        art->notificationsDisabled = "NotificationsOff";
        art->hapticFeedbackEnabled = "HapticsOn";
        art->hapticFeedbackDisabled = "HapticsOff";
        art->audioEnabled = "AudioOn";
        art->audioDisabled = "AudioOff";
        art->musicEnabled = "MusicOn";
        art->musicDisabled = "MusicOff";
    }
    // Joins the four sprite names with single spaces in the order notifications, haptics, audio,
    // music. A sprite that is not set yet contributes an empty string and shows up as two spaces
    // in a row. All four images must have been added first.
    std::string Sprites() const {
        return menuUI->notificationsButtonImage->sprite + " " + menuUI->hapticFeedbackButtonImage->sprite +
               " " + menuUI->audioButtonImage->sprite + " " + menuUI->musicButtonImage->sprite;
    }
    engine::Ref<vyr::FoldOutMenuUIController> menuUI;
    engine::Ref<vyr::NotificationController> notifications;
};

TEST(FoldOutMenuUIController, OpensOnlyWhileTheGameRunsAndClosesWithItsLanguageList) {
    MenuWorld s;
    EXPECT_FALSE(s.menuUI->blocker->activeSelf());
    s.menuUI->ToggleState();
    EXPECT_FALSE(s.menuUI->IsVisible()) << "not while the game is not running";
    s.Run(true);
    s.menuUI->ToggleState();
    EXPECT_TRUE(s.menuUI->IsVisible());
    EXPECT_TRUE(s.menuUI->animator->GetBool("Show"));
    EXPECT_TRUE(s.menuUI->blocker->activeSelf());
    s.menuUI->ToggleLanguages();
    EXPECT_TRUE(s.menuUI->languageAnimator->GetBool("Show"));
    // One back key has to close both levels: the language list and the menu that contains it.
    s.menuUI->OnBackKey();
    EXPECT_FALSE(s.menuUI->IsVisible());
    EXPECT_FALSE(s.menuUI->animator->GetBool("Show"));
    EXPECT_FALSE(s.menuUI->languageAnimator->GetBool("Show"));
    EXPECT_FALSE(s.menuUI->blocker->activeSelf());
}

TEST(FoldOutMenuUIController, ClosingReportsTheNotificationSwitchOnlyWhenItChanged) {
    MenuWorld s;
    s.Run(true);
    platform::AppAnalytics::Reset();
    s.menuUI->Open();
    s.menuUI->Close();
    // Copied now because the second close overwrites the field.
    const bool reportedAtStart = s.menuUI->notificationOldState;
    // Writes the preference directly instead of toggling the switch, so no change event is
    // involved and closing has to pick up the stored value.
    s.game->Preferences().SetInt(vyr::NotificationController::SAVE_NotificationsEnabled, 0);
    s.menuUI->Open();
    s.menuUI->Close();
    EXPECT_FALSE(s.menuUI->notificationOldState);
    EXPECT_TRUE(reportedAtStart) << "the start-up already reported the switch";
    // The switch's property is kept on the device only: it is never sent.
    EXPECT_FALSE(platform::AppAnalytics::UserProperty("Notifications").has_value());
}

TEST(FoldOutMenuUIController, TheSwitchesFlipTheirControllersAndNeedNoAudioController) {
    MenuWorld s;
    // Starts as true so that the first toggle has to change it, which proves the event fired with
    // the new value.
    bool raised = true;
    s.notifications->onNotificationsEnabledChanged.AddListener([&raised](bool on) { raised = on; });
    ASSERT_TRUE(s.notifications->NotificationsEnabled());
    s.menuUI->ToggleNotifications();
    EXPECT_FALSE(s.notifications->NotificationsEnabled());
    EXPECT_FALSE(raised);
    // The fallback is 1, so a preference that was never written would fail here instead of passing
    // as off.
    EXPECT_EQ(s.game->Preferences().GetInt(vyr::NotificationController::SAVE_NotificationsEnabled, 1), 0);
    s.menuUI->ToggleNotifications();
    EXPECT_TRUE(s.notifications->NotificationsEnabled());
    EXPECT_TRUE(raised);
    ASSERT_EQ(s.menuUI->audioController(), nullptr);
    // Nothing is expected of these two calls beyond returning normally without a controller.
    s.menuUI->ToggleAudio();
    s.menuUI->ToggleMusic();
}

TEST(FoldOutMenuUIController, TheSwitchSpritesShowTheCurrentStatesAndFollowEveryToggle) {
    MenuWorld s;
    vyr::AudioController& audio = s.AddAudio();
    vyr::HapticController& haptics = s.AddHaptics();
    s.AddSwitchImages();
    // Music and notifications are stored as off before the menu is initialised again, while audio
    // and vibration keep their defaults. The sprites read below therefore mix both states.
    s.game->Preferences().SetInt(vyr::AudioController::SAVE_MusicEnabled, 0);
    s.game->Preferences().SetInt(vyr::NotificationController::SAVE_NotificationsEnabled, 0);
    // A second initialisation, as every restart of the game makes.
    s.menuUI->Initialize(*s.game);
    // The two spaces are the empty haptics sprite between its separators: "NotificationsOff" + " "
    // + "" + " " + "AudioOn".
    EXPECT_EQ(s.Sprites(), "NotificationsOff  AudioOn MusicOff")
        << "the vibration switch waits for the haptics";
    s.game->gameState.emplace();
    s.game->gameState->isStarted = true;
    // The vibration switch is filled in only once the game is started and a frame has passed.
    s.Frame();
    EXPECT_EQ(s.Sprites(), "NotificationsOff HapticsOn AudioOn MusicOff");
    // The sprite is still assigned although its object is hidden, which is why the string above
    // contains HapticsOn.
    EXPECT_FALSE(s.menuUI->hapticFeedbackButtonImage->gameObject().activeSelf())
        << "no vibration button on a device without vibration";

    // Each call flips one word, so Off On On Off becomes On Off Off On. A toggle wired to the
    // wrong controller would change a different position.
    s.menuUI->ToggleNotifications();
    s.menuUI->ToggleHapticFeedback();
    s.menuUI->ToggleAudio();
    s.menuUI->ToggleMusic();
    EXPECT_EQ(s.Sprites(), "NotificationsOn HapticsOff AudioOff MusicOn");
    s.menuUI->ToggleHapticFeedback();
    EXPECT_EQ(s.Sprites(), "NotificationsOn HapticsOn AudioOff MusicOn");

    // The notification controller was present at both initialisations, so a count of one shows
    // that the second did not subscribe again. A duplicate would run the menu's handler twice for
    // each change.
    EXPECT_EQ(s.notifications->onNotificationsEnabledChanged.ListenerCount(), 1u);
    EXPECT_EQ(haptics.onSettingChange.ListenerCount(), 1u);
    EXPECT_EQ(audio.onAudioEnabledChanged.ListenerCount(), 1u);
    EXPECT_EQ(audio.onMusicEnabledChanged.ListenerCount(), 1u);
}

TEST(FoldOutMenuUIController, AMenuThatIsGoneNoLongerListensToTheSoundSwitches) {
    MenuWorld s;
    vyr::AudioController& audio = s.AddAudio();
    s.AddSwitchImages();
    s.menuUI->Initialize(*s.game);
    ASSERT_EQ(audio.onAudioEnabledChanged.ListenerCount(), 1u);
    // Destroyed immediately rather than at the end of a frame, so the listener counts can be
    // checked on the next line.
    engine::Object::DestroyImmediate(&s.menuUI->gameObject());
    EXPECT_EQ(audio.onAudioEnabledChanged.ListenerCount(), 0u);
    EXPECT_EQ(audio.onMusicEnabledChanged.ListenerCount(), 0u);
    // Raises the change after the menu is gone; a listener left behind would be called on a
    // destroyed object.
    audio.AudioEnabled(false);
    EXPECT_FALSE(audio.AudioEnabled());
}

TEST(FoldOutMenuUIController, OnlyTheCurrentLanguagesButtonIsNotInteractable) {
    MenuWorld s;
    auto& localization = s.world.CreateGameObject("Localization").AddComponent<vyr::LocalizationChange>();
    // The languages have to be registered before SetLanguage, which ignores a code that is not
    // supported.
    for (const auto& [name, code] :
         {std::pair{"English", "en"}, std::pair{"German", "de"}, std::pair{"French", "fr"}}) {
        platform::Localization::AddLanguage(name, code);
    }
    s.game->localizationChange = localization;
    for (const char* code : {"en", "de", "fr"}) {
        auto& button =
            engine::RectTransform::Create(code, &s.menuUI->transform()).AddComponent<engine::Button>();
        // The push order fixes the indices used below: 0 is en, 1 is de and 2 is fr.
        s.menuUI->languages.push_back({button, code});
    }
    s.menuUI->SetLanguage("de");
    ASSERT_TRUE(localization.IsCurrentLanguage("de"));
    EXPECT_TRUE(s.menuUI->languages[0].button->interactable());
    EXPECT_FALSE(s.menuUI->languages[1].button->interactable());
    EXPECT_TRUE(s.menuUI->languages[2].button->interactable());
    // This code was never registered, so de stays current and its button stays disabled.
    s.menuUI->SetLanguage("xx");
    EXPECT_FALSE(s.menuUI->languages[1].button->interactable()) << "an unsupported language changes nothing";
}

TEST(FoldOutMenuUIController, TheLanguageListStaysHiddenWhileTheMenuIsClosed) {
    MenuWorld s;
    s.menuUI->ToggleLanguages();
    EXPECT_FALSE(s.menuUI->showLanguages);
    EXPECT_FALSE(s.menuUI->languageAnimator->GetBool("Show"));
}

TEST(FoldOutMenuUIController, TheChatLinkIsASetting) {
    MenuWorld s;
    s.menuUI->discordInviteUrl = "https://example.org/chat";
    s.menuUI->JoinDiscord();
    // Asserted, not just expected, because calling back() on an empty list is undefined.
    ASSERT_FALSE(engine::Application::openedURLs().empty());
    EXPECT_EQ(engine::Application::openedURLs().back(), "https://example.org/chat");
}

TEST(QuitConfirmationUI, ExitQuitsAndCancelCloses) {
    vyrtest::ScreenWorld s;
    auto& object = engine::RectTransform::Create("Quit", &s.pages->transform());
    auto& page = object.AddComponent<vyr::QuitConfirmationUI>();
    page.Initialize(*s.info);
    page.ShowModal(false);
    page.ClickCancel();
    // Gives the page time to finish closing before its visibility is read.
    s.Seconds(0.3f);
    EXPECT_FALSE(page.IsVisible());
    EXPECT_FALSE(engine::Application::isQuitRequested());
    // The page is already closed here, so quitting depends on the click alone and not on the page
    // being visible.
    page.ClickExit();
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

TEST(RetreivedConsumablesUIScript, ShowsTheRetrievedAmounts) {
    vyrtest::ScreenWorld s;
    auto& object = engine::RectTransform::Create("Retrieved", &s.pages->transform());
    auto& page = object.AddComponent<vyr::RetreivedConsumablesUIScript>();
    auto& gems = engine::RectTransform::Create("Gems", &object.transform());
    auto& gemsText = gems.AddComponent<vyr::SetTextUI>();
    // SetTextUI writes into this text component, so it has to be assigned before Setup passes an
    // amount.
    gemsText.textUI = gems.AddComponent<engine::Text>();
    page.setGemsAmount = gemsText;
    auto& medium = engine::RectTransform::Create("Medium", &object.transform());
    auto& mediumText = medium.AddComponent<vyr::SetTextUI>();
    mediumText.textUI = medium.AddComponent<engine::Text>();
    page.setMediumAmount = mediumText;
    bool starter = false;
    page.setStarterPack.AddListener([&](bool value) { starter = value; });

    // Without amounts the gems entry is hidden, but the starter-pack flag is still raised through
    // its event. The local flag began as false, so true can only come from that event.
    page.Setup(std::nullopt, true);
    EXPECT_FALSE(gems.activeSelf()) << "hidden until an amount is set";
    EXPECT_TRUE(starter);
    // The amounts are given as gems first and medium second, so swapping them would show 3 and
    // 120.
    page.Setup(vyr::Purchaser::CurrencyAmounts{120, 3}, false);
    EXPECT_TRUE(gems.activeSelf());
    EXPECT_EQ(gems.GetComponent<engine::Text>()->text(), "120");
    EXPECT_EQ(medium.GetComponent<engine::Text>()->text(), "3");
    EXPECT_FALSE(starter);
}

} // namespace

namespace {

// A bar or menu that only notes its initialisation.
template <class Base>
class Noted : public Base {
public:
    // Not owned. It must be set before initialisation, because OnInitialize dereferences it
    // without a check.
    std::vector<std::string>* notes = nullptr;

protected:
    // Replaces the base class's own set-up without calling it, so the bar needs none of its usual
    // references. The note is the object's name, which AddNoted chooses.
    void OnInitialize() override { notes->push_back(this->gameObject().Name()); }
};

// The boss overlay notes whether the starter-pack button was already hidden.
class NotedBossFX : public Noted<vyr::UI_BossFX> {
public:
    // Not owned, and must be set before initialisation like the notes.
    engine::GameObject* starterPack = nullptr;

protected:
    void OnInitialize() override {
        // Reads the button's state at this very moment, which turns the order of hiding and
        // starting into text that can be compared.
        notes->push_back(starterPack->activeSelf() ? "bossFX, offer shown" : "bossFX, offer hidden");
    }
};

// T has to be a type with a notes field. The vector must stay alive until the menu has been
// initialised.
template <class T>
T& AddNoted(MenuWorld& s, const char* name, std::vector<std::string>& notes) {
    auto& child = engine::RectTransform::Create(name, &s.menu->transform()).AddComponent<T>();
    child.notes = &notes;
    return child;
}

TEST(InGameMenu, InitialisesItsBarsAndMenusInOrderThenHidesTheOfferAndStartsTheBossOverlay) {
    MenuWorld s;
    std::vector<std::string> notes;
    s.menu->bonusUI = AddNoted<Noted<vyr::BonusUIController>>(s, "bonusUI", notes);
    s.menu->waveUI = AddNoted<Noted<vyr::WaveUIController>>(s, "waveUI", notes);
    s.menu->bottomGUI = AddNoted<Noted<vyr::BottomGUIController>>(s, "bottomGUI", notes);
#ifdef VYR_DEVELOPER_TOOLS
    s.menu->debugMenu = AddNoted<Noted<vyr::DebugMenu>>(s, "debugMenu", notes);
#endif
    // A separate noted menu takes this slot; the fixture's own menuUI is not the one recorded
    // here.
    s.menu->foldOutMenu = AddNoted<Noted<vyr::FoldOutMenuUIController>>(s, "foldOutMenu", notes);
    auto& starterPack = AddNoted<Noted<vyr::StarterPackButton>>(s, "starterPackButton", notes);
    s.menu->starterPackButton = starterPack;
    s.menu->topUI = AddNoted<Noted<vyr::TopUI>>(s, "topUI", notes);
    auto& bossFX = AddNoted<NotedBossFX>(s, "bossFX", notes);
    bossFX.starterPack = &starterPack.gameObject();
    s.menu->bossFX = bossFX;

    s.menu->Initialize(*s.ui);
    // The last entry proves that the offer was hidden before the boss overlay started. Developer
    // builds insert debugMenu at index 3, between bottomGUI and foldOutMenu.
    std::vector<std::string> expected = {"bonusUI",           "waveUI", "bottomGUI",           "foldOutMenu",
                                         "starterPackButton", "topUI",  "bossFX, offer hidden"};
#ifdef VYR_DEVELOPER_TOOLS
    // The debug menu only exists in developer builds.
    expected.insert(expected.begin() + 3, "debugMenu");
    // The noted class skips the debug menu's own OnInitialize, so this reference must have been
    // set outside that method.
    EXPECT_EQ(s.menu->debugMenu->gameController.get(), s.game.get()) << "the menu is the parent";
    EXPECT_FALSE(s.menu->debugMenu->speedUp);
    EXPECT_TRUE(s.menu->debugMenu->testShortTournaments);
#endif
    EXPECT_EQ(notes, expected);
}

TEST(InGameMenu, ReachingTheGoalMarksTheWorldMapButtonOnlyForANewlyAvailableIsland) {
    // The mark is expected only when the island is available and neither unlocked nor visited.
    struct Case {
        const char* what;
        bool available, unlocked, visited, marked;
    };
    for (const Case c :
         {Case{"no record", false, false, false, false}, Case{"newly available", true, false, false, true},
          Case{"unlocked on the map", true, true, false, false}, Case{"visited", true, false, true, false}}) {
        // A new world for each case, so no saved record or shown mark carries over.
        MenuWorld s;
        auto& map = s.world.CreateGameObject("WorldMap").AddComponent<vyr::WorldMapSetup>();
        map.islands = {{"Stage_1", "Island_1"}, {"Stage_2", "Island_2"}};
        s.game->worldSetup = map;
        // The first case saves nothing at all, which tests a missing record rather than one whose
        // flags are all false.
        if (c.available) {
            vyr::BaseIsland::IslandState state;
            state.isAvailable = c.available;
            state.isUnlocked = c.unlocked;
            state.isVisited = c.visited;
            s.game->SaveGame().SetObject("Island_2", state);
        }
        auto& top = engine::RectTransform::Create("TopUI", &s.menu->transform()).AddComponent<vyr::TopUI>();
        auto& button =
            engine::RectTransform::Create("WorldMap", &top.transform()).AddComponent<vyr::WorldMapButton>();
        button.exclamationMark = engine::RectTransform::Create("Exclamation", &button.transform());
        button.flair = engine::RectTransform::Create("Flair", &button.transform());
        // Both start hidden, so a visible one later must have been switched on by the menu.
        button.exclamationMark->SetActive(false);
        button.flair->SetActive(false);
        top.worldMapButton = button;
        s.menu->topUI = top;
        s.art->delayWaveOnRoundChange = 0.5f;

        s.menu->ReachedGoal();
        // The delay is 0.5 seconds: 0.4 is still too early, and the further 0.2 brings the total
        // to 0.6.
        s.Seconds(0.4f);
        EXPECT_FALSE(button.exclamationMark->activeSelf()) << c.what << ": not before the delay";
        s.Seconds(0.2f);
        EXPECT_EQ(button.exclamationMark->activeSelf(), c.marked) << c.what;
        EXPECT_EQ(button.flair->activeSelf(), c.marked) << c.what;

        // The game's start-up asks the same question.
        button.exclamationMark->SetActive(false);
        // The mark was hidden again just above, so this result comes from the start-up path alone.
        // It is read without advancing time, so that path must not wait for the round-change
        // delay.
        s.game->inGameMenu = s.menu;
        s.game->ShowNewlyUnlockedStage();
        EXPECT_EQ(button.exclamationMark->activeSelf(), c.marked) << c.what << " at start-up";
    }
}

TEST(InGameMenu, ReachingTheGoalOpensTheGoalPageAfterTheRoundChangeDelay) {
    MenuWorld s;
    s.RegisterScreen<vyrtest::TestPage>(vyr::LazyScreens::GoalCompleted, "UI/Goal");
    s.art->delayWaveOnRoundChange = 1.0f;
    s.menu->ReachedGoal();
    // With a delay of 1.0 seconds, the page must still be unloaded at 0.9 and loaded by 1.1.
    s.Seconds(0.9f);
    EXPECT_FALSE(s.registry->GetLoader(vyr::LazyScreens::GoalCompleted)->IsLoaded());
    s.Seconds(0.2f);
    EXPECT_TRUE(s.registry->GetLoader(vyr::LazyScreens::GoalCompleted)->IsLoaded());
    // Cleared through a static call because these resources do not belong to the fixture.
    engine::Resources::Clear();
}

TEST(UIController, GameOverRestartsAfterTheResetDelay) {
    MenuWorld s;
    s.ui->GameOver(42);
    // Checks only that the restart is scheduled under this name; time is not advanced, so it does
    // not run here.
    EXPECT_TRUE(s.ui->IsInvoking("RestartGame"));
}

TEST(InfoScript, TheTermsPanelWaitsForTheScreenAndHoldsTheInformationView) {
    MenuWorld s;
    vyrtest::TestPage& page = s.AddPage("Page");
    // The open page is what the panel has to wait for.
    page.ShowModal(false);
    s.info->PushTermsAndConditions();
    s.Frame();
    // The request is flagged while the page is still open, before the panel itself appears.
    EXPECT_TRUE(s.info->showingTermsAndConditions);
    page.Close();
    s.Seconds(0.3f);
    EXPECT_TRUE(s.game->IsInfoView()) << "the panel opened once the page had closed";
    EXPECT_EQ(s.info->infoStack.get(), nullptr) << "the panel is not a page";
    // Hiding must also release the information view, or the game would still count as showing it.
    s.info->HideTermsAndConditions();
    EXPECT_FALSE(s.game->IsInfoView());
    EXPECT_FALSE(s.info->IsVisible());
}

} // namespace
