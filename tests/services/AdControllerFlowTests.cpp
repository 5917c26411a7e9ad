/*
 * Drives the rewarded-video flow and its waiting overlay with a fake ad service and a hand-stepped
 * world. A test shows a video, then plays the service's part by reporting a close or a failed
 * show, and reads which of two callback lists received a value. The overlay tests start a wait,
 * end it by stopping, aborting or failing, and step the world so that the timed closing and the
 * abort button can take effect.
 */
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/SetTextUI.h"
#include "services/IAdController.h"
#include "services/UI_LoadingAd.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// A service that has a video whenever the test says so and records what it plays.
class TestAdController : public vyr::IAdController {
public:
    bool available = true;
    int played = 0;

    void Initialize(vyr::IGameController&) override {}
    bool IsIncentivizedAvailable() const override { return available; }
    void OnSceneExit() override { ClearRewardCallbacks(); }

protected:
    void PlayIncentivized(vyr::AdPlacement) override { ++played; }
    vyr::IGameController* Game() const override { return nullptr; }
};

struct AdFixture : ::testing::Test {
    engine::World world;
    TestAdController& ads = world.CreateGameObject("Ads").AddComponent<TestAdController>();
    vyr::UI_LoadingAd& overlay = world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
    std::vector<bool> callbacks;
    std::vector<bool> failbacks;

    AdFixture() {
        // The base controller reaches the overlay through this reference. It starts inactive, so
        // that showing it is the work of the code under test.
        ads.waitForAd = overlay;
        overlay.gameObject().SetActive(false);
    }
    // Steps the world in slices of 0.05 seconds, so 0.3 takes six steps. The slack of 0.001 keeps
    // float rounding in the running sum from adding a step, which matters for checks just before a
    // deadline.
    void Seconds(float seconds) {
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.05f) {
            world.Step(0.05f);
        }
    }
    bool Show() {
        return ads.ShowIncentivized(
            vyr::AdPlacement::INVALID, [this](bool ok) { callbacks.push_back(ok); },
            [this](bool ok) { failbacks.push_back(ok); });
    }
};

TEST_F(AdFixture, WithoutAVideoNothingIsPlayedOrCalled) {
    ads.available = false;
    EXPECT_FALSE(Show());
    // No show is pending, so these reports must find no callback to run.
    ads.OnIncentivizedClosed(true);
    ads.OnIncentivizedShowFailed("none");
    EXPECT_EQ(ads.played, 0);
    EXPECT_TRUE(callbacks.empty());
    EXPECT_TRUE(failbacks.empty());
}

TEST_F(AdFixture, TheVideoEndsInExactlyOneOfTheCallbacks) {
    struct Case {
        bool showFails;
        bool rewarded;
        std::vector<bool> callbacks;
        std::vector<bool> failbacks;
        // Without a game the overlay is left as it is, even on a failed show.
        bool overlayFailed;
    };
    // A closed video passes its reward flag to the first callback, even when that flag is false. A
    // failed show leaves the first callback alone and gives false to the second.
    for (const Case& c : {Case{false, true, {true}, {}, false}, Case{false, false, {false}, {}, false},
                          Case{true, false, {}, {false}, false}}) {
        callbacks.clear();
        failbacks.clear();
        ASSERT_TRUE(Show());
        if (c.showFails) {
            ads.OnIncentivizedShowFailed("no fill");
        } else {
            ads.OnIncentivizedClosed(c.rewarded);
        }
        ads.OnIncentivizedClosed(true); // a late second report reaches nobody
        EXPECT_EQ(callbacks, c.callbacks) << c.showFails << c.rewarded;
        EXPECT_EQ(failbacks, c.failbacks) << c.showFails << c.rewarded;
        EXPECT_EQ(overlay.Failed(), c.overlayFailed) << c.showFails << c.rewarded;
    }
}

TEST_F(AdFixture, TheWaitOverlayRunsItsFailBackOnceAndOnlyWhenFailed) {
    int failBacks = 0;
    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    EXPECT_TRUE(ads.IsWaitingForAd());
    EXPECT_FALSE(ads.FailedWaitingForAd());
    ads.StopWaitingForAd();
    // Longer than the half second the overlay needs to close, so the wait is over by the next
    // check.
    Seconds(0.6f);
    EXPECT_FALSE(ads.IsWaitingForAd());
    EXPECT_EQ(failBacks, 0) << "a plain stop is no failure";

    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    ads.AbortWaitingForAd();
    // The stop follows an abort that already owes the fail-back, so the count of one shows that
    // the pair doesn't run it twice.
    ads.StopWaitingForAd();
    Seconds(0.6f);
    EXPECT_FALSE(ads.IsWaitingForAd());
    EXPECT_EQ(failBacks, 1);

    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    EXPECT_FALSE(ads.FailedWaitingForAd()) << "a new wait clears the failed mark";
}

TEST_F(AdFixture, AVisibleOverlayKeepsItsFirstFailBackAndAbortRunsItOnce) {
    std::vector<int> ran;
    overlay.Show([&ran] { ran.push_back(1); });
    // The overlay is already up, so this second fail-back is dropped; otherwise the list would
    // hold a 2.
    overlay.Show([&ran] { ran.push_back(2); });
    overlay.AbortClicked();
    overlay.Hide();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(overlay.Failed());
    EXPECT_FALSE(overlay.IsShowParameterSet());
    EXPECT_TRUE(overlay.IsVisible()) << "the close takes half a second";
    Seconds(0.3f);
    EXPECT_TRUE(overlay.IsVisible());
    // Together with the 0.3 seconds before, 0.6 have passed, which is beyond the half-second
    // close.
    Seconds(0.3f);
    EXPECT_FALSE(overlay.IsVisible());
    // Hiding an overlay that is already closed must not bring the fail-back to life again.
    overlay.Hide();
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(AdFixture, TheAbortButtonAppearsAfterSevenSecondsAndAFailureShowsItsReason) {
    auto& waiting = world.CreateGameObject("TextWaiting", &overlay.transform()).AddComponent<engine::Text>();
    auto& failedObject = world.CreateGameObject("TextFailedForced", &overlay.transform());
    auto& failed = failedObject.AddComponent<vyr::SetTextUI>();
    // The text wrapper needs its target set by hand, since the test later reads the failure reason
    // through it.
    failed.textUI = failedObject.AddComponent<engine::Text>();
    auto& abort = world.CreateGameObject("Abort", &overlay.transform()).AddComponent<engine::Button>();
    overlay.textWaiting = waiting;
    overlay.textFailedForced = failed;
    overlay.abortButton = abort;
    int failBacks = 0;
    overlay.Show([&failBacks] { ++failBacks; });
    EXPECT_TRUE(overlay.IsShowParameterSet());
    EXPECT_TRUE(waiting.gameObject().activeSelf());
    EXPECT_FALSE(failedObject.activeSelf());
    EXPECT_FALSE(abort.gameObject().activeSelf());
    Seconds(6.9f);
    EXPECT_FALSE(abort.gameObject().activeSelf());
    // Brings the total from 6.9 to 7.1 seconds, just past the seven-second mark.
    Seconds(0.2f);
    EXPECT_TRUE(abort.gameObject().activeSelf());

    overlay.ForcedFail("code: 509, description: nofill");
    EXPECT_TRUE(overlay.Failed());
    EXPECT_FALSE(waiting.gameObject().activeSelf());
    EXPECT_TRUE(failedObject.activeSelf());
    EXPECT_EQ(failed.textUI->text(), "code: 509, description: nofill");
    EXPECT_TRUE(overlay.IsVisible()) << "a failure leaves the overlay up";
    // The test adds no listener of its own, so the fail-back can only run through the one the
    // overlay attached to the button.
    abort.onClick.Invoke();
    EXPECT_EQ(failBacks, 1);
}

TEST_F(AdFixture, InterstitialsAndTheOfferWallAreNotShown) {
    EXPECT_FALSE(ads.IsVideoAvailable());
    EXPECT_FALSE(ads.IsOfferWallAvailable());
    // Asking for an unsupported format throws instead of returning false, so a caller has to check
    // availability first.
    EXPECT_THROW(ads.ShowVideo(), std::logic_error);
    EXPECT_THROW(ads.ShowOfferWall(), std::logic_error);
}

} // namespace
