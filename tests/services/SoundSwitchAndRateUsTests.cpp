/*
 * Drives small services through their public calls, often frame by frame, and checks what they
 * leave behind: preference keys, raised events, opened addresses and logged errors. The fixtures
 * build a world with the controllers a component needs, and declare their members in dependency
 * order, because later ones are references obtained from earlier ones. A test then sets up the
 * component, steps the world where time matters and reads the result. Input, buttons, time, opened
 * addresses, the audio toolkit and the device clock are reached through static calls, outside the
 * fixtures, so several tests reset them before or after use.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputButtons.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "game/GameSettings.h"
#include "lib/DateTime.h"
#include "lib/OpenHyperlinks.h"
#include "platform/AudioToolkit.h"
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "services/AudioController.h"
#include "services/DirectionController.h"
#include "services/HapticController.h"
#include "services/LocationFilter.h"
#include "services/RateUsController.h"
#include "services/RequestPermissionScript.h"
#include "services/TarnputModule.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The sound facade on an application controller whose stores live in memory.
struct SoundWorld : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& controller = app.MakeAppController();
    // Null until the first StartApplication, so a test calls that before it touches audio. The
    // world owns the object; this pointer is replaced on each start.
    vyr::AudioController* audio = nullptr;

    // A new start of the application scene on the same preferences.
    void StartApplication() {
        // A second start drops the old component at once, so two audio controllers never sit under
        // the same parent. The controller and the preferences stay, and only what was stored can
        // carry over.
        if (audio != nullptr) {
            engine::Object::DestroyImmediate(&audio->gameObject());
        }
        audio = &app.world.CreateGameObject("Audio", &controller.transform())
                     .AddComponent<vyr::AudioController>();
        // Assigning the whole list, not appending, leaves no entry for the component destroyed
        // above.
        controller.appBehaviours = {audio};
        controller.gameObject().SetActive(true);
        // Goes back to the state before start-up: one step passes with the flag down, after
        // Initialize, and another with it up, so the component lives through both phases.
        controller.Initialized = false;
        audio->Initialize(controller);
        app.world.Step(0.1f);
        controller.Initialized = true;
        app.world.Step(0.1f);
    }
};

// Both switches start on with no key stored. The first two calls therefore hit the no-change path,
// and the three later ones each change a value and raise exactly one event, in call order.
TEST_F(SoundWorld, TheSwitchesActOnlyOnAChangeAndReachTheToolkit) {
    StartApplication();
    std::vector<std::string> raised;
    audio->onAudioEnabledChanged.AddListener(
        [&](bool on) { raised.push_back(on ? "audio on" : "audio off"); });
    audio->onMusicEnabledChanged.AddListener(
        [&](bool on) { raised.push_back(on ? "music on" : "music off"); });
    audio->AudioEnabled(true);
    audio->MusicEnabled(true);
    EXPECT_TRUE(raised.empty()) << "setting the value held does nothing";
    // An absent key shows that the early exit comes before the write, not just before the event.
    EXPECT_FALSE(app.preferences->HasKey("AudioEnabled"));

    audio->AudioEnabled(false);
    EXPECT_TRUE(platform::AudioToolkit::IsMuted());
    // The default of 1 differs from the expected 0, so a missing key would fail here.
    EXPECT_EQ(app.preferences->GetInt("AudioEnabled", 1), 0);
    audio->MusicEnabled(false);
    EXPECT_FALSE(platform::AudioToolkit::IsMusicEnabled());
    EXPECT_FALSE(audio->MusicPlaying());
    audio->MusicEnabled(true);
    EXPECT_EQ(platform::AudioToolkit::CurrentPlaylist(), "MusicA") << "nothing played: the playlist starts";
    EXPECT_EQ(raised, (std::vector<std::string>{"audio off", "music off", "music on"}));
}

// Counterpart to the test above: there no playlist had been started and switching on picked
// MusicA, here Boss was chosen first and must survive off and on.
TEST_F(SoundWorld, MusicAlreadyPlayingIsNotRestarted) {
    StartApplication();
    platform::AudioToolkit::StartPlaylist("Boss");
    audio->MusicEnabled(false);
    audio->MusicEnabled(true);
    EXPECT_EQ(platform::AudioToolkit::CurrentPlaylist(), "Boss");
}

TEST_F(SoundWorld, SoundTurnedOffStaysOffAfterARestart) {
    StartApplication();
    audio->AudioEnabled(false);
    audio->MusicEnabled(false);
    // Wipes the toolkit's own state, and the assertion after it proves that. The mute seen after
    // the second start can then come only from the stored preferences.
    platform::AudioToolkit::Reset();
    ASSERT_FALSE(platform::AudioToolkit::IsMuted());
    StartApplication();
    EXPECT_TRUE(platform::AudioToolkit::IsMuted());
    EXPECT_FALSE(platform::AudioToolkit::IsMusicEnabled());
}

// A rate-us controller in a bare game whose information screen has no rate-us page.
struct RateUsWorld : ::testing::Test {
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameController& game = app.MakeGameController();
    vyr::RateUsController* rateUs = nullptr;

    RateUsWorld() {
        // The settings are assigned before the application controller is activated, and the
        // rate-us component comes last, when both controllers exist. Initialize is left to each
        // test, so that keys can be stored before it runs.
        auto& settings = app.world.CreateGameObject("Settings", &appController.transform())
                             .AddComponent<vyr::GameSettings>();
        appController.gameSettings = settings;
        appController.gameObject().SetActive(true);
        rateUs = &app.world.CreateGameObject("RateUs").AddComponent<vyr::RateUsController>();
    }
};

TEST_F(RateUsWorld, RegistersWithTheGameAndReadsItsKeysWithTheirDefaults) {
    // Checked before Initialize: creating the component is enough to register it with the game.
    EXPECT_EQ(game.rateUsController.get(), rateUs);
    // Only this key is stored. The 20 and the true below are thus defaults, while the 2 is read
    // back.
    app.preferences->SetInt("rateUsTries", 2);
    rateUs->Initialize(game);
    EXPECT_EQ(rateUs->nextRequestCountdown(), 20);
    EXPECT_TRUE(rateUs->requestEnabled());
    EXPECT_EQ(rateUs->rateUsTries(), 2);
}

TEST_F(RateUsWorld, APromptThatCannotLoadIsAnsweredLaterWithoutSpendingATry) {
    rateUs->Initialize(game);
    // Brings the request due, so that this one call reaches the prompt and its failure.
    rateUs->nextRequestCountdown(1);
    // Has to exist before the call, as it collects lines only while it lives.
    vyrtest::LogCapture log;
    bool finished = false;
    // The callback must run inside the call, since no frame is stepped before finished is read. A
    // caller waiting on it continues even though no prompt appeared.
    rateUs->HandleRateUs([&finished] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(rateUs->rateUsTries(), 0);
    EXPECT_TRUE(rateUs->requestEnabled());
    // The count is set up again from 1 to 25, so the request returns later; with tries still 0 and
    // the switch still on, the failure costs nothing.
    EXPECT_EQ(rateUs->nextRequestCountdown(), 25);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RateUs]"));
}

TEST_F(RateUsWorld, AnswersSwitchThePromptAndYesOpensTheStorePage) {
    rateUs->Initialize(game);
    // The answer -1 keeps the prompt enabled, 0 and 1 both switch it off, and only 1 opens an
    // address. The urls column is a running total, as the list is not emptied between cases.
    const struct {
        int answer;
        bool enabled;
        std::size_t urls;
    } cases[] = {{-1, true, 0}, {0, false, 0}, {1, false, 1}};
    for (const auto& c : cases) {
        // Switched on again for each case; otherwise the false left by answer 0 would hide whether
        // answer 1 clears it too.
        rateUs->requestEnabled(true);
        rateUs->OnRequestAnswer(c.answer);
        EXPECT_EQ(rateUs->requestEnabled(), c.enabled) << c.answer;
        // The fallback 9 is neither 0 nor 1, so a key that was never written cannot pass for
        // either.
        EXPECT_EQ(app.preferences->GetInt("rateUsEnabled", 9), c.enabled ? 1 : 0);
        EXPECT_EQ(engine::Application::openedURLs().size(), c.urls) << c.answer;
        EXPECT_TRUE(rateUs->answeredRateUs);
    }
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=tarn.well.vyr");
}

// ---- the input module ----

struct Selected : engine::MonoBehaviour,
                  engine::IMoveHandler,
                  engine::ISubmitHandler,
                  engine::ICancelHandler {
    std::vector<std::string> events;
    void OnMove(engine::AxisEventData& data) override {
        events.push_back(data.moveDir == engine::MoveDirection::Right ? "right" : "other");
    }
    void OnSubmit(engine::AxisEventData&) override { events.emplace_back("submit"); }
    void OnCancel(engine::AxisEventData&) override { events.emplace_back("cancel"); }
};

struct InputWorld : ::testing::Test {
    // The members below are built before this body runs, so the resets come after the components
    // exist but before the first frame.
    InputWorld() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::InputButtons::Reset();
        events.firstSelectedGameObject = selected.gameObject();
    }
    // An axis stays at its last value until changed; without this, a test ending with Horizontal
    // at 1 would pass it on to the next.
    ~InputWorld() override { engine::InputButtons::Reset(); }
    // Each frame lasts 0.05 s, so 10 frames make half a second. The repeat test counts on this.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(0.05f);
        }
    }
    engine::World world;
    // The world is declared first because these references point into it, and is destroyed after
    // them.
    engine::EventSystem& events = world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
    vyr::TarnputModule& module = world.CreateGameObject("Input").AddComponent<vyr::TarnputModule>();
    Selected& selected = world.CreateGameObject("Button").AddComponent<Selected>();
};

TEST_F(InputWorld, ActivatesWithInputAndSelectsTheFirstObject) {
    Frames(2);
    EXPECT_FALSE(module.IsActive()) << "no input yet";
    engine::InputButtons::SetAxisRaw("Horizontal", 1.0f);
    Frames(1);
    EXPECT_TRUE(module.IsActive());
    EXPECT_EQ(events.currentSelectedGameObject(), &selected.gameObject());
    module.gameObject().SetActive(false);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "deactivating clears the selection";
}

// Counting from the first move, the checks fall at 0.45 s (one event), 0.55 s (two), 0.65 s (still
// two) and 0.70 s (three). They sit on both sides of the delay and of the rate, so a change in
// either shows.
TEST_F(InputWorld, AHeldMoveRepeatsAfterTheDelayThenAtTheRate) {
    // Makes the module active before the axis moves, so the frame that first sees the axis can
    // already send the move.
    module.SetForceModuleActive(true);
    Frames(1);
    engine::InputButtons::SetAxisRaw("Horizontal", 1.0f);
    Frames(1);
    ASSERT_EQ(selected.events.size(), 1u) << "the first move at once";
    Frames(9); // 0.45 s: inside the repeat delay
    EXPECT_EQ(selected.events.size(), 1u);
    Frames(2); // past 0.5 s
    EXPECT_EQ(selected.events.size(), 2u);
    Frames(2); // 0.1 s at ten actions a second
    EXPECT_EQ(selected.events.size(), 2u);
    Frames(1);
    EXPECT_EQ(selected.events.size(), 3u);
    engine::InputButtons::SetAxisRaw("Horizontal", 0.5f);
    // Three frames are the 0.15 s that just produced a repeat, so it is the smaller axis value,
    // not lack of time, that stops the next one.
    Frames(3);
    EXPECT_EQ(selected.events.size(), 3u) << "inside the dead zone";
    engine::InputButtons::SetAxisRaw("Horizontal", 0.0f);
    // Both buttons go down before the same frame; the expected list fixes their order, submit
    // ahead of cancel.
    engine::InputButtons::ButtonDown("Submit");
    engine::InputButtons::ButtonDown("Cancel");
    Frames(1);
    EXPECT_EQ(selected.events, (std::vector<std::string>{"right", "right", "right", "submit", "cancel"}));
}

// ---- device helpers ----

struct Receiver : vyr::DirectionController::Receiver {
    std::vector<vyr::Direction> went;
    void Go(vyr::Direction direction) override { went.push_back(direction); }
};

TEST(DirectionReader, SwipesByTheirLongerAxisAndKeysOnRelease) {
    engine::World world;
    engine::InputButtons::Reset();
    auto& reader = world.CreateGameObject("Direction").AddComponent<vyr::DirectionController>();
    Receiver receiver;
    reader.Setup(receiver);
    reader.UpdateScreenSize(true);
    reader.minDrag = 10.0f;
    // Press and release are placed in separate frames, with HandleInput called in each, so the
    // reader sees the start point before it sees the end point.
    const auto swipe = [&](engine::Vector2 from, engine::Vector2 to) {
        world.Step(0.05f);
        engine::Input::PointerDown(from);
        reader.HandleInput();
        world.Step(0.05f);
        engine::Input::PointerMoved(to);
        engine::Input::PointerUp();
        reader.HandleInput();
    };
    // The drag is -60 by 20, so the horizontal axis wins and gives Left. The next, 30 by 30, is a
    // tie and gives Up; the third moves 5 on each axis, under the minDrag of 10.
    swipe({100, 100}, {40, 120});
    swipe({100, 100}, {130, 130}); // equal: the vertical axis
    swipe({100, 100}, {105, 95});  // too short
    // Key releases are set before the step and read after it, unlike the pointer calls in swipe.
    // Two keys are released in one frame, yet a single Left arrives.
    engine::InputButtons::KeyUp(engine::KeyCode::S);
    engine::InputButtons::KeyUp(engine::KeyCode::LeftArrow);
    world.Step(0.05f);
    reader.HandleInput();
    world.Step(0.05f);
    reader.HandleInput(); // a key counts for one frame
    EXPECT_EQ(receiver.went,
              (std::vector<vyr::Direction>{vyr::Direction::Left, vyr::Direction::Up, vyr::Direction::Left}));
    EXPECT_TRUE(reader.hasMoved);
    engine::Input::Reset();
    engine::InputButtons::Reset();
}

TEST(TimeZoneFilter, TheDefaultZonesAndAnEarlierInsideThatStays) {
    // The pairs straddle the edges: -5 is inside and -4 outside, 12 outside and 13 inside.
    const struct {
        int hours;
        bool inside;
    } cases[] = {{-5, true}, {14, true}, {-4, false}, {12, false}, {-11, true}, {13, true}};
    for (const auto& c : cases) {
        // A new zone for each case keeps an earlier Inside from colouring the next result.
        vyr::LocationFilter::DetectZone zone;
        zone.CheckTimeZone(c.hours);
        EXPECT_EQ(zone.state == vyr::LocationFilter::LocationTargetStatus::Inside, c.inside) << c.hours;
    }
    engine::World world;
    // In milliseconds: 330 minutes times 60,000 is 19,800,000. The filter keeps whole hours, so
    // 5.5 becomes 5.
    const std::int64_t offset = (5 * 60 + 30) * 60'000;
    // Set before the filter is created, so its first step already sees this offset. The lambda
    // copies offset, as the clock holds on to it.
    platform::DeviceClock::Instance().Reset({[] { return std::int64_t{1'717'243'200'000}; },
                                             [] { return std::int64_t{0}; }, [offset] { return offset; }});
    auto& filter = world.CreateGameObject("Location").AddComponent<vyr::LocationFilter>();
    world.Step(0.1f);
    EXPECT_EQ(filter.LastTimezone, 5) << "UTC+5:30";
    EXPECT_EQ(filter.state, vyr::LocationFilter::LocationTargetStatus::Outside);
    // Overwrites the hour directly to run the check again without a new step. The same targetZone
    // serves both calls: -6 puts it inside, and 0 then fails the check without undoing the
    // verdict.
    filter.LastTimezone = -6;
    EXPECT_TRUE(filter.CheckTimeZone(filter.targetZone));
    filter.LastTimezone = 0;
    EXPECT_FALSE(filter.CheckTimeZone(filter.targetZone));
    EXPECT_TRUE(filter.Verdict()) << "an earlier inside stays";
    // The clock is a shared instance, so the system sources go back before other tests use it.
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

} // namespace

namespace {

// Reuses the fixture from the block above: unnamed namespaces in one source file are the same
// namespace.
TEST_F(RateUsWorld, HapticsAskTheDeviceAtEveryInitialisation) {
    auto& haptics = app.world.CreateGameObject("Haptics").AddComponent<vyr::HapticController>();
    EXPECT_EQ(game.hapticController.get(), &haptics);
    haptics.Initialize(game);
    EXPECT_FALSE(haptics.IsSupported()) << "a desktop does not vibrate";
    platform::Device::SetSupportsVibration(true);
    // Support is found again on the second call, so the false from the first does not stick.
    haptics.Initialize(game);
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_TRUE(game.HasHapticFeedback());
    EXPECT_FALSE(haptics.HasHaptic());
    int raised = 0;
    haptics.onSettingChange.AddListener([&raised](bool) { ++raised; });
    haptics.SetHapticEnabled(true);
    EXPECT_EQ(raised, 1) << "stored and raised even when unchanged";
    EXPECT_EQ(app.preferences->GetInt("hapticEnabled", 9), 1);
}

// Each Setup arms a fresh pair of callbacks and allows one answer. Close and ForceClose both count
// as a refusal, but the second of them finds the first refusal already delivered.
TEST_F(RateUsWorld, EveryCloseOfThePermissionPromptButYesRefuses) {
    int accepted = 0;
    int rejected = 0;
    auto& prompt = engine::RectTransform::Create("Permission").AddComponent<vyr::RequestPermissionScript>();
    const vyr::RequestData data{"notificationLootboxTitle", "notificationLootboxQuestion", {}, 7};
    prompt.Setup(
        data, [&] { ++accepted; }, [&] { ++rejected; });
    prompt.Close();
    EXPECT_EQ(rejected, 1);
    prompt.ForceClose();
    EXPECT_EQ(rejected, 1) << "a refusal runs once";
    prompt.Setup(
        data, [&] { ++accepted; }, [&] { ++rejected; });
    prompt.ForceClose();
    EXPECT_EQ(rejected, 2);
    prompt.Setup(
        data, [&] { ++accepted; }, [&] { ++rejected; });
    prompt.OnClickYes();
    EXPECT_EQ(accepted, 1);
    // Accepting leaves the refusals at 2, so yes does not also run the rejecting callback.
    EXPECT_EQ(rejected, 2);
}

TEST(LinkLabel, AClickOpensTheLinkUnderIt) {
    engine::World world;
    engine::Application::Reset();
    auto& canvas = engine::RectTransform::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& object = engine::RectTransform::Create("Text", &canvas.transform());
    engine::RectTransform::Of(object)->SetSizeDelta({200.0f, 40.0f});
    // Twenty characters: the link takes the second half.
    object.AddComponent<engine::Text>().SetText("Read these <link=\"https://a.example/p\">terms now</link>");
    auto& links = object.AddComponent<vyr::OpenHyperlinks>();
    ASSERT_EQ(links.Links().size(), 1u);
    EXPECT_EQ(links.Links()[0].address, "https://a.example/p");
    engine::Vector2 centre;
    // Asserted, because both click positions are measured from this point: 60 to the left falls on
    // plain words, 60 to the right on the link.
    ASSERT_TRUE(engine::EventSystem::ScreenPointOf(object, centre));
    engine::PointerEventData click;
    click.position = {centre.x - 60.0f, centre.y};
    links.OnPointerClick(click);
    EXPECT_TRUE(engine::Application::openedURLs().empty()) << "plain words";
    click.position = {centre.x + 60.0f, centre.y};
    links.OnPointerClick(click);
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://a.example/p"});
    engine::Application::Reset();
}

} // namespace
