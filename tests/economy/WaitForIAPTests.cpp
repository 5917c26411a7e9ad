/*
 * Steps the purchase overlay through opening, failing, resuming and closing, and checks its fade
 * and the time at which it asks to hide. The fixture counts the hide events, and RunUntilHide
 * stops at the first one, so that count must be 0 before each run.
 */
#include "economy/WaitForIAP.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The overlay alone in a world stepped at a quarter second a frame.
struct OverlayFixture : ::testing::Test {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("WaitForIAP");
    vyr::WaitForIAP& overlay = object.AddComponent<vyr::WaitForIAP>();
    int hides = 0;

    OverlayFixture() {
        overlay.background = object.AddComponent<engine::Image>();
        overlay.onHide.AddListener([this] { ++hides; });
        // Starts inactive, so OpenPurchase has to activate the object itself.
        object.SetActive(false);
    }
    // Steps until the overlay asks to hide (or the limit), returning its open time then.
    float RunUntilHide(float limit = 20.0f) {
        // The limit is compared with the overlay's own open time, so a hide that never comes ends
        // the loop at 20 s.
        while (hides == 0 && overlay.timeOpen < limit) {
            world.Step(0.25f);
        }
        return overlay.timeOpen;
    }
    void RunFor(float seconds) {
        // The small margin keeps rounding from adding a frame: 1.0 s gives 4 steps, while 1.1 s
        // gives 5, or 1.25 s.
        for (float t = 0.0f; t < seconds - 0.001f; t += 0.25f) {
            world.Step(0.25f);
        }
    }
};

TEST_F(OverlayFixture, OpeningShowsItAndFadesTheBackgroundInOverASecond) {
    overlay.OpenPurchase();
    EXPECT_TRUE(object.activeSelf()) << "it activates itself";
    EXPECT_FLOAT_EQ(overlay.background->color().a, overlay.alphaCurve.Evaluate(0.0f));
    RunFor(1.0f);
    EXPECT_NEAR(overlay.background->color().a, overlay.alphaCurve.Evaluate(1.0f), 1e-4);
    overlay.Close();
    RunFor(1.1f);
    EXPECT_FALSE(object.activeSelf()) << "faded out and hidden";
}

TEST_F(OverlayFixture, AFailureKeepsItOpenTheMinimumTimeAResumeAtMostTheUnpauseTimeout) {
    struct Case {
        const char* what;
        float after;
        std::function<void(vyr::WaitForIAP&)> event;
        float closesAt;
    };
    // A failure at 1 s is held until 3 s; at 5 s that minimum has passed and it closes at once. A
    // resume at 2 s allows 3 more seconds, hence 5.
    const std::vector<Case> cases = {
        {"failure at 1 s", 1.0f, [](vyr::WaitForIAP& o) { o.FailPurchase("UserCancelled"); }, 3.0f},
        {"failure after 5 s", 5.0f, [](vyr::WaitForIAP& o) { o.FailPurchase("UserCancelled"); }, 5.0f},
        {"resume at 2 s", 2.0f, [](vyr::WaitForIAP& o) { o.OnApplicationPause(false); }, 5.0f},
    };
    for (const Case& c : cases) {
        // Clears the previous row's hide, which would otherwise end RunUntilHide before its first
        // step.
        hides = 0;
        object.SetActive(false);
        overlay.OpenPurchase();
        RunFor(c.after);
        c.event(overlay);
        EXPECT_NEAR(RunUntilHide(), c.closesAt, 0.001) << c.what;
    }
}

TEST_F(OverlayFixture, AFailureWhileHiddenOnlyWritesTheReason) {
    int failures = 0;
    overlay.onFailPurchase.AddListener([&] { ++failures; });
    // The listeners are still told, but the overlay neither opens nor asks to hide.
    overlay.FailPurchase("PurchasingUnavailable");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(hides, 0);
}

} // namespace
