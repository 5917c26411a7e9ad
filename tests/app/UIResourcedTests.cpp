/*
 * Follows screens that are built from a resource template when first asked for and dropped after
 * they close. The info object's Push methods ask the registry for a screen, the registry goes
 * through that screen's loader, and the tests watch two separate things: whether a live instance
 * exists and whether its template is still held. Opening takes effect at once, while closing and
 * unloading need frames to pass, so the order of pushes and frames matters in these tests.
 */
#include "app/GameController.h"
#include "app/ScreenTestSupport.h"
#include "battle/EnemyInfoScript.h"
#include "battle/RetryBossScript.h"
#include "engine/Resources.h"
#include "game/WaveInfo.h"
#include "support/LogCapture.h"
#include "towers/TowerPickupUI.h"

#include <gtest/gtest.h>

namespace {

using vyr::LazyScreens;
using vyr::UIResourced;
using vyrtest::ScreenWorld;
using vyrtest::TestPage;

// Registers plain test pages for four screens. A test that needs another screen registers it
// itself, and ids left out serve as the case without a loader.
struct LazyWorld : ScreenWorld {
    LazyWorld() {
        RegisterScreen<TestPage>(LazyScreens::RateUs, "UI/RateUs");
        RegisterScreen<TestPage>(LazyScreens::Offers, "UI/Offers");
        RegisterScreen<TestPage>(LazyScreens::Leaderboard, "UI/Leaderboard");
        RegisterScreen<TestPage>(LazyScreens::PremiumInfo, "UI/PremiumInfo");
    }
    // Runs before the base class tears down its world. Resources are shared by the process, so
    // clearing them keeps a template loaded in one test from looking loaded in the next.
    ~LazyWorld() { engine::Resources::Clear(); }

    // Tells whether the template is held, not whether a screen is live. The id must be registered,
    // because the loader is used without a null check.
    bool Loaded(LazyScreens id) const { return registry->GetLoader(id)->IsLoaded(); }
    // Both flags are false, so looking never loads anything. The result is null when no screen is
    // live and also when the live one is not a TestPage.
    TestPage* Live(LazyScreens id) const {
        return dynamic_cast<TestPage*>(registry->GetInstance(id, false, false));
    }
};

TEST(UIResourced, ALazyScreenLivesWhileOpenAndIsUnloadedAFrameAfterItClosed) {
    LazyWorld s;
    EXPECT_FALSE(s.Loaded(LazyScreens::RateUs));
    s.info->PushRateUs();
    // A Ref, not a raw pointer, because the object is destroyed during the test and the Ref then
    // tests false instead of dangling.
    engine::Ref<TestPage> first = s.Live(LazyScreens::RateUs);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform().parent(), &s.pages->transform()) << "made under the pages holder";
    EXPECT_EQ(first->gameController.get(), s.game.get()) << "initialised by the registry";
    s.Frame();
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(engine::Resources::IsLoaded("UI/RateUs"));

    first->Close();
    s.Seconds(0.24f);
    EXPECT_TRUE(first) << "alive during the close animation";
    // Stops at the very frame in which the screen disappears, with five as the limit. The checks
    // below depend on that: one frame more and the template would already be released.
    for (int i = 0; i < 5 && first; ++i) {
        s.Frame();
    }
    EXPECT_FALSE(first) << "destroyed once it closed";
    EXPECT_TRUE(s.Loaded(LazyScreens::RateUs)) << "the template is held one frame longer";
    s.Frame();
    EXPECT_FALSE(s.Loaded(LazyScreens::RateUs));

    s.info->PushRateUs();
    TestPage* second = s.Live(LazyScreens::RateUs);
    ASSERT_NE(second, nullptr);
    s.Frame();
    EXPECT_TRUE(second->IsVisible()) << "a new screen from the template";
}

TEST(UIResourced, AScreenWithoutALoaderLogsAndGivesNothing) {
    LazyWorld s;
    // Mixes named screens that were never registered with plain numbers cast to the enum. They
    // must take the same path: log an error with the id's text and return null.
    for (const LazyScreens id :
         {LazyScreens::TowerUpgrade, static_cast<LazyScreens>(1), LazyScreens::Kickstart,
          static_cast<LazyScreens>(-1), static_cast<LazyScreens>(31)}) {
        vyrtest::LogCapture log;
        EXPECT_EQ(s.registry->GetInstance(id, true, true), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not load LazyScreen " + vyr::ToString(id)))
            << vyr::ToString(id);
        // A fresh capture, so that the message GetInstance has just logged cannot satisfy the
        // check on LoadedInstance.
        vyrtest::LogCapture loadedLog;
        EXPECT_EQ(s.registry->LoadedInstance(id), nullptr);
        EXPECT_TRUE(
            loadedLog.Contains(engine::LogType::Error, "Could not load LazyScreen " + vyr::ToString(id)))
            << "the loaded look-up logs the same, " << vyr::ToString(id);
    }
    vyrtest::LogCapture log;
    // Reaches for the TowerUpgrade screen, which has no loader here; the call must log and return
    // instead of using the null result.
    s.info->DisableTowerUpgradeButtons();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not load LazyScreen TowerUpgrade"));
}

TEST(UIResourced, WithoutLoadingOnlyALiveScreenIsFound) {
    LazyWorld s;
    EXPECT_EQ(s.registry->GetInstance(LazyScreens::RateUs, false, false), nullptr);
    // The screen has a loader but no instance, so the answer is null and, unlike for an
    // unregistered id, the look-up leaves the template unloaded.
    EXPECT_EQ(s.registry->LoadedInstance(LazyScreens::RateUs), nullptr);
    EXPECT_FALSE(s.Loaded(LazyScreens::RateUs)) << "nothing is loaded";
    s.info->PushRateUs();
    vyr::InfoPopup* live = s.registry->GetInstance(LazyScreens::RateUs, false, false);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(s.registry->LoadedInstance(LazyScreens::RateUs), live);
    EXPECT_EQ(s.registry->LoadedInstance(LazyScreens::Offers), nullptr) << "another screen stays unloaded";
}

TEST(UIResourced, OpenerGuards) {
    // Each case prepares a fresh world, tries one opener and says whether that call should open
    // the screen. A guard is shown to hold when the second step changes nothing.
    struct Case {
        const char* what;
        std::function<void(LazyWorld&)> prepare;
        std::function<void(LazyWorld&)> open;
        LazyScreens screen;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"pack offer", [](LazyWorld&) {}, [](LazyWorld& s) { s.info->PushPackOffer(); }, LazyScreens::Offers,
         true},
        {"pack offer while live", [](LazyWorld& s) { s.info->PushPackOffer(); },
         [](LazyWorld& s) { s.info->PushPackOffer(); }, LazyScreens::Offers, false},
        {"first gems", [](LazyWorld&) {}, [](LazyWorld& s) { s.info->PushFirstGems(); },
         LazyScreens::PremiumInfo, true},
        {"first gems after the tutorial unlocked them", [](LazyWorld& s) { s.tutorial->SetFreeGems(true); },
         [](LazyWorld& s) { s.info->PushFirstGems(); }, LazyScreens::PremiumInfo, false},
        {"closing a leaderboard that is not live", [](LazyWorld&) {},
         [](LazyWorld& s) { s.info->CloseLeaderboard(); }, LazyScreens::Leaderboard, false},
    };
    for (const Case& c : cases) {
        LazyWorld s;
        c.prepare(s);
        // Lets a screen pushed by the preparation finish opening, so that its count is settled
        // before it is read.
        s.Frame();
        const int before = s.Live(c.screen) != nullptr ? s.Live(c.screen)->opened : 0;
        const bool wasLive = s.Live(c.screen) != nullptr;
        c.open(s);
        s.Frame();
        TestPage* page = s.Live(c.screen);
        // A screen counts as opened if it was not live before, or if its open count rose. In the
        // case of a pack offer while live, the page exists before and after with the same count,
        // so the result is false.
        const bool opened = page != nullptr && (!wasLive || page->opened > before);
        EXPECT_EQ(opened, c.opens) << c.what;
        // Skipped when the screen was already live, since its template is then rightly loaded.
        if (!c.opens && !wasLive) {
            EXPECT_FALSE(s.Loaded(c.screen)) << c.what << ": nothing is made";
        }
    }
}

TEST(UIResourced, CloseLeaderboardClosesALiveOne) {
    LazyWorld s;
    s.info->PushLeaderboard();
    s.Frame();
    engine::Ref<TestPage> page = s.Live(LazyScreens::Leaderboard);
    ASSERT_TRUE(page);
    s.info->CloseLeaderboard();
    // Longer than the close animation, which is still running after 0.24 seconds in the life-cycle
    // test above.
    s.Seconds(0.3f);
    EXPECT_FALSE(page);
    EXPECT_FALSE(s.game->IsInfoView());
}

} // namespace

namespace {

TEST(UIResourced, CreepNoticesFollowTheWavesResistance) {
    struct Case {
        vyr::TowerType resistance;
        LazyScreens screen;
    };
    for (const Case c :
         {Case{vyr::TowerType::AIR, LazyScreens::EnemyAA}, Case{vyr::TowerType::AB, LazyScreens::EnemyAB},
          Case{vyr::TowerType::NONE, LazyScreens::EnemyInfo}}) {
        // A new world per resistance; a notice loaded by the previous case would otherwise still
        // count as loaded.
        LazyWorld s;
        s.RegisterScreen<vyr::TowerPickupUI>(LazyScreens::EnemyAA, "UI/EnemyAA");
        s.RegisterScreen<vyr::TowerPickupUI>(LazyScreens::EnemyAB, "UI/EnemyAB");
        s.RegisterScreen<vyr::EnemyInfoScript>(LazyScreens::EnemyInfo, "UI/EnemyInfo");
        vyr::WaveInfo wave;
        wave.resistance = c.resistance;
        s.info->PushCreepInfo(wave);
        // Looks at the three loaders in turn, so the test fails both when the expected notice is
        // absent and when a second one is loaded beside it.
        for (const LazyScreens screen :
             {LazyScreens::EnemyAA, LazyScreens::EnemyAB, LazyScreens::EnemyInfo}) {
            EXPECT_EQ(s.registry->GetLoader(screen)->IsLoaded(), screen == c.screen) << vyr::ToString(screen);
        }
    }
}

// With no pack offer live the retry screen loads within the call, so no frame is needed before the
// check. With an offer live the call must leave its template unloaded.
TEST(UIResourced, TheRetryBossOfferWaitsForNoPackOffer) {
    for (const bool offerLive : {false, true}) {
        LazyWorld s;
        s.RegisterScreen<vyr::RetryBossScript>(LazyScreens::RetryBoss, "UI/RetryBoss");
        if (offerLive) {
            s.info->PushPackOffer();
        }
        s.info->PushRetryBossInfo("12K");
        EXPECT_EQ(s.registry->GetLoader(LazyScreens::RetryBoss)->IsLoaded(), !offerLive) << offerLive;
    }
}

} // namespace
