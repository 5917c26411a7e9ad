/*
 * Checks small screen components and formatting helpers in isolation: markers, bars, header
 * counters, layout fixes, timers and colour swaps. A test builds a world of the size it needs,
 * wires the component's fields by hand, drives it through its public calls or by stepping frames,
 * and then reads the resulting text, size, colour or saved value. The worlds are local to the
 * tests, while the screen resolution and the translations are static state. Tests that change
 * those therefore put them back with Reset, or later tests would start from them.
 */
#include "app/ArrayHelper.h"
#include "app/BottomGUIController.h"
#include "app/ButtonColourSwapScript.h"
#include "app/GameController.h"
#include "app/PopUpSizeFix.h"
#include "app/ScreenFix.h"
#include "app/ScreenTestSupport.h"
#include "app/UI_InfoTop.h"
#include "cards/CollectionButtonUIController.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "game/AspectRatioFix.h"
#include "game/ExclamationMarker.h"
#include "game/IUseInfoTopUI.h"
#include "game/IphoneXCameraFix.h"
#include "game/particleAttractorMove.h"
#include "lib/SetTextUI.h"
#include "platform/AudioToolkit.h"
#include "platform/Localization.h"
#include "platform/RichText.h"
#include "services/TimeFormatter.h"
#include "services/TimeFormatting.h"
#include "services/UI_Timer.h"
#include "support/LogCapture.h"
#include "support/UiTestScene.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// The listener records the whole sequence of values, so a stray true would fail as well as a wrong
// final one.
TEST(ExclamationMarker, ResetToFalseAlwaysEndsWithFalse) {
    struct Case {
        bool start;
        std::vector<bool> raised;
    };
    // Starting from true, false is raised twice; starting from false, it is still raised once, so
    // listeners hear about a reset that changes nothing.
    for (const Case& c : {Case{true, {false, false}}, Case{false, {false}}}) {
        engine::World world;
        auto& marker = world.CreateGameObject("Marker").AddComponent<vyr::ExclamationMarker>();
        marker.state = c.start;
        std::vector<bool> raised;
        marker.onStateChange.AddListener([&](bool value) { raised.push_back(value); });
        marker.ResetToFalse();
        EXPECT_EQ(raised, c.raised) << c.start;
    }
}

TEST(BottomGUIController, TheCollectionButtonIsUnlockedOnlyByASavedOne) {
    // 2 is included to show that the saved value is compared with 1 and not merely tested for
    // being non-zero.
    for (const int stored : {0, 1, 2}) {
        vyrtest::ScreenWorld s;
        s.AddSettings();
        // Stored before Initialize, since the button's state is checked right after that call.
        s.saveGame->SetInt(vyr::BottomGUIController::SAVE_CanUseCollection, stored);
        auto& bar = engine::RectTransform::Create("Bottom").AddComponent<vyr::BottomGUIController>();
        bar.collectionButton = engine::RectTransform::Create("Collection", &bar.transform())
                                   .AddComponent<vyr::CollectionButtonUIController>();
        bar.Initialize(*s.game);
        EXPECT_EQ(bar.CanUseCollection(), stored == 1) << stored;
        EXPECT_EQ(bar.collectionButton->gameObject().activeSelf(), stored == 1) << stored;
        // Runs for the locked cases too: a stored 0 or 2 is overwritten with 1. The default of 0
        // in the read below makes a missing entry fail.
        bar.EnableCardCollection();
        EXPECT_TRUE(bar.collectionButton->gameObject().activeSelf());
        EXPECT_EQ(s.saveGame->GetInt(vyr::BottomGUIController::SAVE_CanUseCollection, 0), 1);
    }
}

// A page that is both a popup and a host for the header. It counts close clicks instead of
// closing, so a test can tell one forwarded click from two.
class HeaderPage : public vyr::InfoPopup, public vyr::IUseInfoTopUI {
public:
    vyr::GameController* GameController() const override { return gameController.get(); }
    void ClickClose() override { ++closeClicks; }
    void Close() override { InfoPopup::Close(); }
    int closeClicks = 0;
};

TEST(UI_InfoTop, NeedsAPageThatEmbedsItAndForwardsItsCloseButton) {
    vyrtest::ScreenWorld s;
    auto& page = engine::RectTransform::Create("Page").AddComponent<HeaderPage>();
    page.Initialize(*s.info);
    auto& header = engine::RectTransform::Create("Header", &page.transform()).AddComponent<vyr::UI_InfoTop>();
    header.buttonClose = vyrtest::UiTestScene::AddButton(header.transform(), "Close", 0, 0, 10, 10);
    try {
        // The cast hides the real type behind GameBehaviour, so the refusal has to come from a
        // check at run time. If nothing is thrown, the next line records the failure.
        header.Initialize(static_cast<vyr::GameBehaviour&>(*s.info));
        ADD_FAILURE() << "a plain component is refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not an IUseInfoTopUI");
    }
    // Initialized twice on purpose: with a listener added per call, the single click below would
    // count 2. The refused call above must not have left a listener either.
    header.Initialize(page);
    header.Initialize(page);
    header.buttonClose->onClick.Invoke();
    EXPECT_EQ(page.closeClicks, 1) << "the close listener is added once";
}

TEST(UI_InfoTop, CurrencyButtonsWaitForTheTutorialsFreeGems) {
    vyrtest::ScreenWorld s;
    auto& page = engine::RectTransform::Create("Page").AddComponent<HeaderPage>();
    page.Initialize(*s.info);
    auto& header = engine::RectTransform::Create("Header", &page.transform()).AddComponent<vyr::UI_InfoTop>();
    header.Initialize(page);
    // The tutorial in this world has had no free gems unlocked through SetFreeGems, so the click
    // must end without taking the interaction blocker.
    header.OnHardCurrencyButtonClick();
    EXPECT_FALSE(s.game->interactionBlocker.Blocked());
}

// A screen size and whether the tall-screen fixes are expected to act on it.
struct ScreenCase {
    int width, height;
    bool applies;
};
// Height over width is about 2.17, 2.0 and 1.78. The fixes act on the first alone, so a ratio of
// exactly 2.0 still counts as normal.
const ScreenCase ScreenCases[] = {{1080, 2340, true}, {1080, 2160, false}, {1080, 1920, false}};

TEST(LayoutFixers, TallScreensTriggerTheFixes) {
    for (const ScreenCase& c : ScreenCases) {
        engine::World world;
        // Set before the components are switched on, because they judge the screen from then on.
        engine::Screen::SetResolution(c.width, c.height);
        auto& popupObject = engine::RectTransform::Create("Popup");
        // Kept inactive while its fields are filled in, so that activation further down finds the
        // height in place. The ScreenFix object is treated the same way so that its listener is
        // attached before it can trigger.
        popupObject.SetActive(false);
        auto& popup = popupObject.AddComponent<vyr::PopUpSizeFix>();
        popup.rectTransform = engine::RectTransform::Of(popupObject);
        popup.setHeight = 700.0f;
        auto& fixObject = world.CreateGameObject("ScreenFix");
        fixObject.SetActive(false);
        auto& screenFix = fixObject.AddComponent<vyr::ScreenFix>();
        int triggered = 0;
        screenFix.onARTrigger.AddListener([&](engine::Vector3) { ++triggered; });
        auto& cameraObject = world.CreateGameObject("Camera");
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.orthographicSize = 5.0f;
        auto& cameraFix = cameraObject.AddComponent<vyr::IphoneXCameraFix>();
        // Called by hand after the camera has been added to the same object, so the fix has its
        // camera before the first step.
        cameraFix.FindRequiredComponents();
        popupObject.SetActive(true);
        fixObject.SetActive(true);
        world.Step(0.02f);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_EQ(popup.isInUse, c.applies) << what;
        // Compares two booleans: on the other screens the height must differ from 700, which also
        // shows that 700 is not simply the starting height.
        EXPECT_EQ(popup.rectTransform->sizeDelta().y == 700.0f, c.applies) << what;
        EXPECT_EQ(screenFix.isInUse, c.applies) << what;
        EXPECT_EQ(triggered, c.applies ? 1 : 0) << what;
        // 20 is the size the fix writes; 5 is the value set above, which has to survive on screens
        // that need no fix.
        EXPECT_EQ(camera.orthographicSize, c.applies ? 20.0f : 5.0f) << what;
        // Expectations do not stop the test, so this runs after a failed case too and the next
        // size starts from a clean screen.
        engine::Screen::Reset();
    }
}

// Both orientations add up to 1080 + 2340 = 3420. The sum is what the fix remembers, so turning
// the screen does not make it look again.
TEST(LayoutFixers, TheCameraFixChecksOncePerChangeOfWidthPlusHeight) {
    engine::World world;
    engine::Screen::SetResolution(1080, 2340);
    auto& cameraObject = world.CreateGameObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& fix = cameraObject.AddComponent<vyr::IphoneXCameraFix>();
    fix.FindRequiredComponents();
    world.Step(0.02f);
    EXPECT_EQ(camera.orthographicSize, 20.0f);
    // A value that differs from the 20 the fix writes, so a second write would show.
    camera.orthographicSize = 7.0f;
    engine::Screen::SetResolution(2340, 1080); // rotated: the same sum
    world.Step(0.02f);
    EXPECT_EQ(camera.orthographicSize, 7.0f);
    engine::Screen::Reset();
}

TEST(AspectRatioFix, AppliesTheFirstFixOfTheScreensClass) {
    engine::World world;
    engine::Screen::SetResolution(1080, 1920);
    auto& object = engine::RectTransform::Create("Target");
    object.SetActive(false);
    auto& fix = object.AddComponent<vyr::AspectRatioFix>();
    // Derived from the same numbers as the screen set above, so both fixes belong to the current
    // class and their order alone decides.
    const auto type = vyr::ScreenInfo::AspectRatioOf(1080, 1920);
    vyr::AspectRatioFix::Fix first;
    first.aspectRatio = type;
    first.type = vyr::AspectRatioFixType::Width;
    first.width = 300.0f;
    // Same class and type, differing in width alone. A result of 300 shows that the first match
    // wins and that the later one does not overwrite it.
    vyr::AspectRatioFix::Fix second = first;
    second.width = 500.0f;
    fix.scrollFixes = {first, second};
    object.SetActive(true);
    EXPECT_EQ(engine::RectTransform::Of(object)->sizeDelta().x, 300.0f);
    engine::Screen::Reset();
}

// Calls ApplyFix directly, so the screen's class plays no part. An object with a RectTransform
// keeps its zero position, while a plain transform is moved to the given one.
TEST(AspectRatioFix, LocalPositionMovesOnlyAPlainTransform) {
    engine::World world;
    vyr::AspectRatioFix::Fix fix;
    fix.type = vyr::AspectRatioFixType::LocalPosition;
    fix.position = {1.0f, 2.0f, 3.0f};
    auto& rect = engine::RectTransform::Create("Rect");
    fix.ApplyFix(rect.transform());
    EXPECT_EQ(rect.transform().localPosition(), engine::Vector3{});
    auto& plain = world.CreateGameObject("Plain");
    fix.ApplyFix(plain.transform());
    EXPECT_EQ(plain.transform().localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
}

TEST(particleAttractorMove, BurstsScaleWithTheAmount) {
    // An amount of zero still bursts 10 particles, and 9500 gives 50, so the count grows far more
    // slowly than the amount.
    for (const auto& [amount, count] : {std::pair{0.0f, 10}, std::pair{9500.0f, 50}}) {
        engine::World world;
        auto& object = world.CreateGameObject("Particles");
        auto& system = object.AddComponent<engine::ParticleSystem>();
        // Without this the system could emit by itself, and the count would no longer come from
        // PlayBurst alone.
        system.main().playOnAwake = false;
        auto& seeker = object.AddComponent<vyr::particleAttractorMove>();
        seeker.FindRequiredComponents();
        seeker.PlayBurst(amount, {1.0f, 1.0f, 0.0f});
        EXPECT_EQ(system.particleCount(), count) << amount;
    }
}

TEST(ArrayHelper, AddsToAMissingArrayAndRefusesABadIndex) {
    // Starts without a vector at all, which is different from an empty one. Adding creates it and
    // returns the added element.
    std::optional<std::vector<int>> array;
    EXPECT_EQ(vyr::ArrayHelper::AddArrayElement(array, 7), 7);
    EXPECT_EQ(*array, std::vector<int>{7});
    vyrtest::LogCapture log;
    // With one element, 1 is the first index past the end. The call warns and leaves the contents
    // alone instead of throwing.
    vyr::ArrayHelper::DeleteArrayElement(array, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "invalid index in DeleteArrayElement: 1"));
    EXPECT_EQ(*array, std::vector<int>{7});
    // Removing the last element leaves an empty vector in place; the optional does not go back to
    // having no value.
    vyr::ArrayHelper::DeleteArrayElement(array, 0);
    EXPECT_TRUE(array->empty());
}

} // namespace

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

TEST(UI_Timer, ShowsTheShortFormOfTheTimeLeftAndEndedOnceNoneIsLeft) {
    struct Case {
        vyr::TimeSpan left;
        const char* shown;
    };
    // The boundary is strict: a single tick left still shows "0:00", while zero and negative spans
    // show "Ended".
    for (const Case c : {Case{minutes(45) + seconds(7), "45:07"}, Case{vyr::TimeSpan(1), "0:00"},
                         Case{vyr::TimeSpan::zero(), "Ended"}, Case{-seconds(5), "Ended"}}) {
        vyrtest::ScreenWorld s;
        // Provides the application controller, without which TimeFormatter answers "-", as a later
        // test shows.
        s.AddSettings();
        auto& object = engine::RectTransform::Create("Timer");
        auto& timer = object.AddComponent<vyr::UI_Timer>();
        auto& label = object.AddComponent<vyr::SetTextUI>();
        label.textUI = object.AddComponent<engine::Text>();
        timer.txtTimer = label;
        timer.HandleUpdate(c.left);
        EXPECT_EQ(object.GetComponent<engine::Text>()->text(), c.shown) << c.left.count();
    }
}

TEST(TimeFormatter, PicksItsFormByTheSpansTotalsAndFillsItInWholeUnits) {
    platform::Localization::Reset();
    // The number replaces "[value]" in the translated term, so two days become "2 days".
    platform::Localization::SetTranslation("English", "TimeFormatDays", "[value] days");
    platform::Localization::SetTranslation("English", "TimeFormatHours", "[value]h");
    // The forms the application scene ships: the hours and minutes forms show totals.
    vyr::TimeFormatting formats;
    formats.formatHours = "{2:0}";
    formats.formatMinutesSeconds = "{4:0}:{5:00}";
    struct Case {
        vyr::TimeSpan span;
        bool hhmmss;
        const char* text;
    };
    // The form is picked by whole totals. One day and five hours is 24 + 5 = 29 hours and stays in
    // the hours form; an hour and a half has one whole hour and shows as 90 minutes. With hhmmss
    // set, the hours are a total as well, so a day and two hours gives 26 and does not wrap at 24.
    // Three hours and 45 minutes keeps 03, where rounding 3.75 would give 04.
    for (const Case c : {
             Case{days(2) + hours(3), false, "2 days"},
             Case{days(1) + hours(5), false, "29h"},                     // one whole day: not the days form
             Case{days(1) + minutes(30), false, "24h"},                  // but 24 whole hours
             Case{hours(1) + minutes(30), false, "90:00"},               // one whole hour is not enough
             Case{minutes(45) + seconds(7), false, "45:07"},             //
             Case{hours(3) + minutes(4) + seconds(5), true, "03:04:05"}, //
             Case{hours(3) + minutes(45), true, "03:45:00"},             // the total hours, not rounded up
             Case{days(1) + hours(2), true, "26:00:00"},                 //
         }) {
        EXPECT_EQ(vyr::TimeFormatter::Format(formats, c.span, c.hhmmss), c.text) << c.text;
    }
    // With the translations gone the lookup yields the term's own name. It has no "[value]" in it,
    // so the number of days does not appear.
    platform::Localization::Reset();
    EXPECT_EQ(vyr::TimeFormatter::Format(formats, days(3), false), "TimeFormatDays")
        << "without a translation the term's name is the form";
}

TEST(TimeFormatter, NeedsTheApplicationAndLogsAFormThatCannotBeFilled) {
    // This world has no application controller yet, and the overload without formats depends on
    // one.
    vyrtest::AppWorld app;
    EXPECT_EQ(vyr::TimeFormatter::Format(minutes(1), false), "-") << "no application controller";
    vyr::TimeFormatting broken;
    // One placeholder that cannot be filled spoils the whole form: the result is "-" and not
    // half-filled text, and the error quotes the form so that it can be found.
    broken.formatMinutesSeconds = "{3:0}:{9}";
    vyrtest::LogCapture log;
    EXPECT_EQ(vyr::TimeFormatter::Format(broken, minutes(1), false), "-");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "{3:0}:{9}"));
}

} // namespace

namespace {

// The base colour goes to the button's own image, the content colour to the listed children. Four
// different colours are used, so mixing up either pair would fail.
TEST(ButtonColourSwapScript, ColoursFollowInteractability) {
    for (const bool interactable : {true, false}) {
        vyrtest::UiTestScene scene;
        engine::Button& button =
            vyrtest::UiTestScene::AddButton(scene.AddCanvas("Canvas").transform(), "B", 0, 0, 10, 10);
        auto& label = engine::RectTransform::Create("Label", &button.transform());
        label.AddComponent<platform::RichText>();
        auto& swap = button.gameObject().AddComponent<vyr::ButtonColourSwapScript>();
        swap.ActiveBaseColour = engine::Color{0, 1, 0, 1};
        swap.InactiveBaseColour = engine::Color{1, 0, 0, 1};
        swap.ActiveContentColour = engine::Color{0, 0, 1, 1};
        swap.InactiveContentColour = engine::Color{0.5f, 0.5f, 0.5f, 1};
        // The label takes part because it is listed here; the component is given its children
        // explicitly.
        swap.children = {label};
        button.SetInteractable(interactable);
        // The colours are read after a frame, which gives the component the chance to notice the
        // new state.
        scene.Frame();
        EXPECT_EQ(button.GetComponent<engine::Image>()->color(),
                  interactable ? swap.ActiveBaseColour : swap.InactiveBaseColour);
        EXPECT_EQ(label.GetComponent<platform::RichText>()->color(),
                  interactable ? swap.ActiveContentColour : swap.InactiveContentColour);
    }
}

} // namespace

namespace {

// The gem text is still empty after 0.5 s and present after 0.7 s, so the delay lies between the
// two. The medium counter is read before a single frame has run.
TEST(UI_InfoTop, AGemGainShowsAfterItsDelayAMediumChangeAtOnce) {
    vyrtest::ScreenWorld s;
    auto& page = engine::RectTransform::Create("Page").AddComponent<HeaderPage>();
    page.Initialize(*s.info);
    auto& header = engine::RectTransform::Create("Header", &page.transform()).AddComponent<vyr::UI_InfoTop>();
    // Builds a counter with its setter and text on the same object, so the checks can reach the
    // text through the setter.
    const auto counter = [&header](const char* name) {
        auto& object = engine::RectTransform::Create(name, &header.transform());
        auto& setter = object.AddComponent<vyr::SetTextUI>();
        setter.textUI = object.AddComponent<engine::Text>();
        return &setter;
    };
    header.setCurrencyHard = counter("Gems");
    header.setCurrencyMedium = counter("Medium");
    header.Initialize(page);
    header.UpdateHardCurrency("15");
    // The second value is the one displayed: 2500 is 2.5 thousand, written with two decimals as
    // "2.50K".
    header.UpdateMediumCurrency(vyr::BigValue(1.0), vyr::BigValue(2500.0));
    EXPECT_EQ(header.setCurrencyMedium->GetComponent<engine::Text>()->text(), "2.50K");
    s.Seconds(0.5f);
    EXPECT_EQ(header.setCurrencyHard->GetComponent<engine::Text>()->text(), "");
    s.Seconds(0.2f);
    EXPECT_EQ(header.setCurrencyHard->GetComponent<engine::Text>()->text(), "15");
}

TEST(UI_InfoTop, TheGemCounterFollowsTheGameControllersGemEventWhileEnabled) {
    vyrtest::ScreenWorld s;
    // The gem event is tried on a game that has a state and counts as started.
    s.game->gameState.emplace();
    s.game->gameState->isStarted = true;
    auto& page = engine::RectTransform::Create("Page").AddComponent<HeaderPage>();
    page.Initialize(*s.info);
    auto& headerObject = engine::RectTransform::Create("Header", &page.transform());
    auto& header = headerObject.AddComponent<vyr::UI_InfoTop>();
    auto& gems = engine::RectTransform::Create("Gems", &header.transform());
    auto& setter = gems.AddComponent<vyr::SetTextUI>();
    setter.textUI = gems.AddComponent<engine::Text>();
    header.setCurrencyHard = setter;
    header.Initialize(page);
    // The header was added to an active object, before Initialize gave it its page. Switching it
    // off and on runs its enabling again with the page known.
    headerObject.SetActive(false);
    headerObject.SetActive(true);
    s.game->onPremiumCurrencyChange.Invoke("42");
    // Long enough to cover the delay of the gem counter. The same wait follows the second event,
    // so a late update would be caught there too.
    s.Seconds(0.7f);
    EXPECT_EQ(gems.GetComponent<engine::Text>()->text(), "42");
    headerObject.SetActive(false);
    s.game->onPremiumCurrencyChange.Invoke("7");
    s.Seconds(0.7f);
    EXPECT_EQ(gems.GetComponent<engine::Text>()->text(), "42") << "a disabled header stops listening";
}

} // namespace
