/*
 * Checks the text, language, sound, consent, connectivity and click services against platform
 * layers whose state the tests set and read back directly. Those layers and the engine clock are
 * global, so tests put them into a known state first, and several reset them afterwards to keep
 * one test from affecting the next. Time passes through World::Step with fixed frame lengths, so a
 * wait is a number of frames: 25 steps of 0.1 s make 2.5 s.
 */
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/AudioToolkit.h"
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "platform/Localization.h"
#include "services/AudioController.h"
#include "services/CheckForGDPR.h"
#include "services/InternetCheckScript.h"
#include "services/LocalizationChange.h"
#include "services/SetTextI2.h"
#include "services/TimeFormatter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Hours are not split off: 3700 s is 61 * 60 + 40 and reads 61:40. A fraction is rounded up before
// the split, so 59.2 becomes 60 and carries into 1:00 instead of showing 0:60.
TEST(TimeFormatterTexts, FloatToTimeKeepsMinutesWhole) {
    EXPECT_EQ(vyr::TimeFormatter::FloatToTime(3700.0), "61:40");
    EXPECT_EQ(vyr::TimeFormatter::FloatToTime(59.2), "1:00");
    EXPECT_EQ(vyr::TimeFormatter::FloatToTime(0.0), "0:00");
}

// Upper-case tokens pad to two digits and lower-case ones do not, so 3725 s (1 h, 2 min, 5 s)
// gives 1:02:05 or 1:2:5. Whole days drop out of the hours: 90061 s is 25 h, 1 min, 1 s and shows
// 1. Without the negative flag a time below zero is shown as zero; with it the sign appears on the
// nonzero components, as in -1:-05 for -65 s.
TEST(TimeFormatterTexts, ToTimeFormatReplacesInOrderAndByCase) {
    const struct {
        double seconds;
        const char* format;
        bool negative;
        const char* shown;
    } cases[] = {
        {3725.0, "hh:MM:SS", false, "1:02:05"},
        {3725.0, "hh:mm:ss", false, "1:2:5"},
        {3725.0, "HH-Mm-sS", false, "HH-Mm-sS"}, // case-sensitive: nothing matches
        {90061.0, "hh", false, "1"},             // the hour component only
        {-5.0, "MM:SS", false, "00:00"},
        {-5.0, "mm:ss", true, "0:-5"},
        // The timers' own forms, which are put together without the replacements.
        {59.9996, "mm:SS", false, "1:00"},
        {-65.0, "mm:SS", true, "-1:-05"},
        {90061.0, "hh:MM:SS", false, "1:01:01"},
        {-3725.0, "hh:MM:SS", true, "-1:-02:-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyr::TimeFormatter::ToTimeFormat(c.seconds, c.format, c.negative), c.shown) << c.format;
    }
}

// The world has no application controller here, so even a valid span of 30 hours yields the
// placeholder.
TEST(TimeFormatterTexts, WithoutAnApplicationControllerFormatAnswersADash) {
    EXPECT_EQ(vyr::TimeFormatter::Format(std::chrono::hours(30), false), "-");
}

// English is added first and is the current language until a test changes it. Dutch is registered
// but disabled, and French exists only with a region, which gives the matching tests one example
// of each. The destructor body resets the languages before the world member is destroyed.
struct LanguageFixture : ::testing::Test {
    LanguageFixture() {
        platform::Localization::Reset();
        platform::Localization::AddLanguage("English", "en");
        platform::Localization::AddLanguage("German", "de");
        platform::Localization::AddLanguage("French (Canada)", "fr-CA");
        platform::Localization::AddLanguage("Dutch", "nl");
        platform::Localization::SetLanguageEnabled("Dutch", false);
        platform::Localization::SetTranslation("English", "title", "Score [value]!");
        platform::Localization::SetTranslation("German", "title", "Punkte [value]!");
    }
    ~LanguageFixture() override { platform::Localization::Reset(); }
    engine::World world;
};

// The region is ignored on both sides, so French and French (France) both find French (Canada). A
// language code such as de is accepted as well as a name.
TEST_F(LanguageFixture, KnownLanguagesMatchWithoutTheirRegionButNotWhenDisabled) {
    const struct {
        const char* asked;
        bool known;
    } cases[] = {{"German", true}, {"French", true},   {"French (France)", true},
                 {"Dutch", false}, {"Klingon", false}, {"de", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(vyr::LocalizationChange::HasLanguage(c.asked), c.known) << c.asked;
    }
}

// The event follows the localize pass and not a change of language: the switch to German raises it
// once, and a further pass in the same language raises it again. Listeners therefore have to cope
// with repeated calls.
TEST_F(LanguageFixture, AnUnsupportedLanguageChangesNothingAndTheLocalizePassRaisesTheEvent) {
    auto& change = world.CreateGameObject("Localization").AddComponent<vyr::LocalizationChange>();
    int raised = 0;
    change.onLanguageChange.AddListener([&raised] { ++raised; });
    change.ChangeLanguage("Dutch");
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(raised, 0);
    change.ChangeLanguage("German");
    EXPECT_TRUE(change.IsCurrentLanguage("de"));
    EXPECT_FALSE(change.IsCurrentLanguage("German")) << "by code";
    EXPECT_EQ(raised, 1);
    platform::Localization::LocalizeAll();
    EXPECT_EQ(raised, 2) << "any pass, whoever starts it";
}

// A parameter without a value leaves a gap, hence "Score !" before SetText. The value is kept
// apart from the translated text, so changing the language fills 12 into the German sentence
// without another SetText. Parameter names are case-sensitive, and an unknown one gives no value
// instead of an empty string.
TEST_F(LanguageFixture, ALocalizedLabelShowsItsValueAndKeepsItsTermWithoutATranslation) {
    auto& object = engine::RectTransform::Create("Label");
    auto& label = object.AddComponent<vyr::SetTextI2>();
    label.textUI = object.AddComponent<engine::Text>();
    label.SetTerm("title");
    EXPECT_EQ(label.textUI->text(), "Score !") << "a term shows its translation as soon as it is set";
    label.SetTerm("missing");
    EXPECT_EQ(label.localize.Term(), "title") << "a term without a translation is not taken";
    label.SetText(12);
    EXPECT_EQ(label.textUI->text(), "Score 12!");
    platform::Localization::SetCurrentLanguage("German");
    EXPECT_EQ(label.textUI->text(), "Punkte 12!");
    EXPECT_EQ(label.GetParameterValue("value"), "12");
    EXPECT_FALSE(label.GetParameterValue("Value").has_value());
    EXPECT_FALSE(label.GetParameterValue("count").has_value());
}

struct AudioFixture : ::testing::Test {
    AudioFixture() {
        platform::AudioToolkit::Reset();
        engine::Time::Reset();
    }
    ~AudioFixture() override { platform::AudioToolkit::Reset(); }
    engine::World world;
    // The initialiser uses the world, so the world has to be declared above it. Both are built
    // before the constructor body resets the toolkit and the time.
    vyr::AudioController& audio = world.CreateGameObject("Audio").AddComponent<vyr::AudioController>();
};

TEST_F(AudioFixture, SoundIdsByKind) {
    using vyr::TowerType;
    const struct {
        TowerType type;
        bool resistant;
        const char* id;
    } hits[] = {{TowerType::SPLASH, false, "sfx_bullet_hit_splash"},
                {TowerType::SLOW, false, "sfx_bullet_hit_ice"},
                {TowerType::DOT, false, "sfx_bullet_hit_poison"},
                {TowerType::STC, false, "sfx_bullet_hit_normal"},
                {TowerType::AB, false, "sfx_bullet_hit_AB"},
                {TowerType::AIR, false, "sfx_bullet_hit_AntiAir"},
                {TowerType::BARAGE, true, "sfx_enemy_shielded"},
                {TowerType::NONE, true, "sfx_enemy_shielded"}};
    // Resistance overrides the tower type: BARAGE and NONE have no hit sound of their own, yet
    // both give the shielded sound when the target is resistant. Resetting per row keeps the
    // played list down to one entry.
    for (const auto& hit : hits) {
        platform::AudioToolkit::Reset();
        audio.PlayBulletHitSound(hit.type, hit.resistant);
        EXPECT_EQ(platform::AudioToolkit::PlayedSounds(), std::vector<std::string>{hit.id}) << hit.id;
    }
    platform::AudioToolkit::Reset();
    for (const TowerType silent : {TowerType::NONE, TowerType::BARAGE, TowerType::DOTPOOL}) {
        audio.PlayBulletHitSound(silent, false);
    }
    audio.PlayCardRevealSound(vyr::CardRarity::Rare_New);
    audio.PlayPopupSound(static_cast<vyr::AudioController::PopUpSoundType>(6));
    EXPECT_TRUE(platform::AudioToolkit::PlayedSounds().empty());
    audio.PlayCardRevealSound(vyr::CardRarity::Epic);
    audio.PlayPopupSound(vyr::AudioController::PopUpSoundType::Offer);
    audio.PlayTowerMergeSound();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds(),
              (std::vector<std::string>{"sfx_card_reveal_epic", "sfx_Offer_PopUp", "sfx_tower_merged"}));
    EXPECT_FLOAT_EQ(platform::AudioToolkit::PlayedItems().back().volume, 1.0f) << "no game: full volume";
}

TEST_F(AudioFixture, TheLootboxSoundPlaysOnceWhileItPlays) {
    // The toolkit needs a length to know when the sound ends. The 25 frames below last 2.5 s,
    // safely past these 2 s.
    platform::AudioToolkit::SetSoundDuration("sfx_lootbox_basic", 2.0f);
    audio.PlayLootboxOpenSound();
    audio.PlayLootboxOpenSound();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds().size(), 1u);
    for (int i = 0; i < 25; ++i) {
        world.Step(0.1f);
    }
    audio.PlayLootboxOpenSound();
    EXPECT_EQ(platform::AudioToolkit::PlayedSounds().size(), 2u) << "once it has ended";
}

// Pausing is reported at once, although the fade out has only begun. Pause and resume add one fade
// apiece, in the order of the calls.
TEST_F(AudioFixture, MusicPausesAndResumesWithOneSecondFades) {
    audio.SetMusicPaused(true);
    EXPECT_TRUE(platform::AudioToolkit::IsPlaylistPaused());
    audio.SetMusicPaused(false);
    ASSERT_EQ(platform::AudioToolkit::Fades().size(), 2u);
    EXPECT_TRUE(platform::AudioToolkit::Fades()[0].out);
    EXPECT_FALSE(platform::AudioToolkit::Fades()[1].out);
    EXPECT_FLOAT_EQ(platform::AudioToolkit::Fades()[1].seconds, 1.0f);
}

// Both ends of the band are excluded: offsets of -119 and 239 minutes are inside, -120 and 240 are
// outside.
TEST(ConsentBand, TheDevicesZoneDecides) {
    const struct {
        int minutes;
        bool inside;
    } cases[] = {{4 * 60, false}, {-3 * 60, false}, {3 * 60 + 30, true}, {-90, true},
                 {0, true},       {-119, true},     {-120, false},       {3 * 60 + 59, true}};
    for (const auto& c : cases) {
        const std::int64_t offset = std::int64_t{c.minutes} * 60'000;
        // The first two sources are constants, so the zone offset is the only thing that differs
        // between rows. It is captured by value because the shared clock keeps the function after
        // this iteration's variable is gone.
        platform::DeviceClock::Instance().Reset({[] { return std::int64_t{1'717'243'200'000}; },
                                                 [] { return std::int64_t{0}; },
                                                 [offset] { return offset; }});
        EXPECT_EQ(vyr::CheckForGDPR::IsCountryWithinGdprTimezone(), c.inside) << c.minutes;
    }
    // The clock is a singleton, so the system sources go back in for whatever test runs next.
    platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
}

// Without a store the write is dropped silently and the next read is still false, so setting
// consent does not prove that it was kept.
TEST(ConsentBand, NoPreferenceStoreMeansNoConsent) {
    engine::World world;
    auto& gate = world.CreateGameObject("Gate").AddComponent<vyr::CheckForGDPR>();
    EXPECT_FALSE(gate.Consent());
    gate.Consent(true);
    EXPECT_FALSE(gate.Consent()) << "nowhere to write it";
}

TEST(InternetPoll, PollsAtOnceThenEveryFiveSecondsAndReadsNoUntilTheFirstAfterInitialising) {
    platform::Device::Reset();
    engine::Time::Reset();
    engine::World world;
    auto& check = world.CreateGameObject("Internet").AddComponent<vyr::InternetCheckScript>();
    int yes = 0;
    int no = 0;
    check.onHasInternet.AddListener([&yes] { ++yes; });
    check.onHasNoInternet.AddListener([&no] { ++no; });
    // Switching the object off and on starts the polling again with both listeners attached. No
    // frame runs before the check below, so the poll must happen during activation.
    check.gameObject().SetActive(false);
    check.gameObject().SetActive(true);
    EXPECT_TRUE(check.HasInternet()) << "the poll runs at once";
    platform::Device::SetInternetReachability(platform::Device::NetworkReachability::NotReachable);
    // This is 4.5 s, short of the 5 s interval, so the component still holds its old answer while
    // the static check already sees the lost network. The ten frames further down bring the total
    // to 5.5 s.
    for (int i = 0; i < 45; ++i) {
        world.Step(0.1f);
    }
    EXPECT_TRUE(check.HasInternet()) << "not yet polled again";
    EXPECT_FALSE(vyr::InternetCheckScript::CheckPossibility());
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    EXPECT_FALSE(check.HasInternet());
    EXPECT_EQ(no, 1);
    platform::Device::SetInternetReachability(
        platform::Device::NetworkReachability::ReachableViaCarrierDataNetwork);
    // At 5.1 s this is longer than one interval, so a poll falls inside it wherever the last one
    // happened.
    for (int i = 0; i < 51; ++i) {
        world.Step(0.1f);
    }
    EXPECT_TRUE(check.HasInternet()) << "a carrier network counts";
    platform::Device::Reset();
}

// Two taps on one button: within 0.3 s they count as a double click.
TEST(InputClicks, ASecondTapWithinThreeTenthsOfASecondCountsTwo) {
    // A new world and a reset clock per row keep the taps of one row from counting towards the
    // next.
    for (const auto& [gap, count] : {std::pair{0.25f, 2}, std::pair{0.35f, 1}}) {
        engine::Time::Reset();
        engine::World world;
        auto& canvas = engine::RectTransform::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& buttonObject = engine::RectTransform::Create("Button", &canvas.transform());
        buttonObject.AddComponent<engine::Image>();
        int lastCount = 0;
        struct Counter : engine::MonoBehaviour, engine::IPointerClickHandler {
            int* last = nullptr;
            void OnPointerClick(engine::PointerEventData& data) override { *last = data.clickCount; }
        };
        buttonObject.AddComponent<Counter>().last = &lastCount;
        auto& events = world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
        world.Step(0.05f);
        events.Click(buttonObject);
        world.Step(0.05f);
        ASSERT_EQ(lastCount, 1);
        // The step after the first tap has already used 0.05 s. For a gap of 0.25 this adds 0.20,
        // which puts the second tap 0.25 s after the first.
        world.Step(gap - 0.05f);
        events.Click(buttonObject);
        world.Step(0.05f);
        EXPECT_EQ(lastCount, count) << gap;
    }
}

} // namespace
