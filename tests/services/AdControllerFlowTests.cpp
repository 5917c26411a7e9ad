#include "engine/World.h"
#include "services/IAdController.h"
#include "services/UI_LoadingAd.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A service that has a video whenever the test says so and records what it plays.
class TestAdController : public vyr::IAdController {
public:
    bool available = true;
    int played = 0;

    void Initialize(vyr::GameController&) override {}
    bool IsIncentivizedAvailable() const override { return available; }
    void OnSceneExit() override { ClearRewardCallbacks(); }

protected:
    void PlayIncentivized(vyr::AdPlacement) override { ++played; }
    vyr::GameController* Game() const override { return nullptr; }
};

struct AdFixture : ::testing::Test {
    engine::World world;
    TestAdController& ads = world.CreateGameObject("Ads").AddComponent<TestAdController>();
    vyr::UI_LoadingAd& overlay = world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
    std::vector<bool> callbacks;
    std::vector<bool> failbacks;

    AdFixture() {
        ads.waitForAd = overlay;
        overlay.gameObject().SetActive(false);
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
        bool overlayFailed;
    };
    for (const Case& c : {Case{false, true, {true}, {}, false}, Case{false, false, {false}, {}, false},
                          Case{true, false, {}, {false}, true}}) {
        callbacks.clear();
        failbacks.clear();
        overlay.SetFailed(false);
        ASSERT_TRUE(Show());
        if (c.showFails) {
            ads.OnIncentivizedShowFailed("no fill");
        } else {
            ads.OnIncentivizedClosed(c.rewarded);
        }
        ads.OnIncentivizedClosed(true); // a late second report reaches nobody
        EXPECT_EQ(callbacks, c.callbacks) << c.showFails << c.rewarded;
        EXPECT_EQ(failbacks, c.failbacks) << c.showFails << c.rewarded;
        EXPECT_EQ(overlay.IsFailed(), c.overlayFailed) << c.showFails << c.rewarded;
    }
}

TEST_F(AdFixture, TheWaitOverlayRunsItsFailBackOnceAndOnlyWhenFailed) {
    int failBacks = 0;
    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    EXPECT_TRUE(ads.IsWaitingForAd());
    EXPECT_FALSE(ads.FailedWaitingForAd());
    ads.StopWaitingForAd();
    EXPECT_FALSE(ads.IsWaitingForAd());
    EXPECT_EQ(failBacks, 0) << "a plain stop is no failure";

    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    ads.AbortWaitingForAd();
    EXPECT_FALSE(ads.IsWaitingForAd());
    ads.StopWaitingForAd();
    EXPECT_EQ(failBacks, 1);

    ads.StartWaitingForAd([&failBacks] { ++failBacks; });
    EXPECT_FALSE(ads.FailedWaitingForAd()) << "a new wait clears the failed mark";
}

} // namespace
