/*
 * Checks the wave banners as gates: while one is active, either the next wave or the next
 * indicator has to wait. The tests show a banner through the controller or by activating its
 * object, then ask the controller what may continue. Time matters only for the lifetime limit, so
 * the fixture's Run steps the world and calls the controller's update by hand after each step.
 * Banners start inactive, which leaves both gates open at the start of a test.
 */
#include "battle/WaveUIController.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "lib/SetTextUI.h"

#include <gtest/gtest.h>

namespace {

struct BannerFixture : ::testing::Test {
    engine::World world;
    vyr::WaveUIController& ui = world.CreateGameObject("WaveUI").AddComponent<vyr::WaveUIController>();

    BannerFixture() {
        // The list holds the addresses of the controller's own references, so writing through the
        // pointer fills each one with a separate inactive banner.
        for (auto* banner :
             {&ui.waveIndicator, &ui.bossIndicator, &ui.waveCleared, &ui.waveFailed, &ui.bossCleared}) {
            engine::GameObject& object = engine::GameObject::Create("Banner", &ui.transform());
            object.SetActive(false);
            *banner = object;
        }
        engine::GameObject& label = engine::GameObject::Create("Number", &ui.transform());
        auto& setter = label.AddComponent<vyr::SetTextUI>();
        setter.textUI = label.AddComponent<engine::Text>();
        ui.waveIndicatorText = setter;
    }
    // Frames of engine time, each followed by the banner's step.
    void Run(float seconds) {
        // A quarter second is exact in binary, so the countdown has no rounding: 1.5 seconds gives
        // exactly six frames and 0.75 gives three.
        for (float left = seconds; left > 0.0f; left -= 0.25f) {
            world.Step(0.25f);
            ui.HandleUpdate();
        }
    }
};

TEST_F(BannerFixture, TheStartBannerShowsTheWaveNumberAndHoldsTheIndicators) {
    ui.StartWave(12);
    EXPECT_TRUE(ui.waveIndicator->activeSelf());
    EXPECT_EQ(ui.waveIndicatorText->GetComponent<engine::Text>()->text(), "12");
    EXPECT_FALSE(ui.CanContinueIndicators());
    EXPECT_TRUE(ui.CanContinueWaves());
    EXPECT_TRUE(ui.AreIndicatorsVisible());
}

TEST_F(BannerFixture, EachBannerHoldsItsGateUntilItsAnimationHidesIt) {
    struct Case {
        // A pointer to member lets one loop body run over different banner fields of the same
        // controller.
        engine::Ref<engine::GameObject> vyr::WaveUIController::*banner;
        bool holdsWaves;
    };
    for (const Case c :
         {Case{&vyr::WaveUIController::waveCleared, true}, Case{&vyr::WaveUIController::waveFailed, true},
          Case{&vyr::WaveUIController::bossCleared, true},
          Case{&vyr::WaveUIController::bossIndicator, false}}) {
        (ui.*c.banner)->SetActive(true);
        // A banner closes one gate and leaves the other open: the three result banners hold the
        // waves, the boss indicator holds the indicators.
        EXPECT_EQ(ui.CanContinueWaves(), !c.holdsWaves);
        EXPECT_EQ(ui.CanContinueIndicators(), c.holdsWaves);
        EXPECT_TRUE(ui.AreIndicatorsVisible());
        (ui.*c.banner)->SetActive(false);
        EXPECT_TRUE(ui.CanContinueWaves() && ui.CanContinueIndicators());
        EXPECT_FALSE(ui.AreIndicatorsVisible());
    }
}

TEST_F(BannerFixture, ABannerThatNoAnimationHidesEndsAfterItsLifetime) {
    ui.bannerLifetime = 2.0f;
    ui.waveCleared->SetActive(true);
    Run(1.5f);
    EXPECT_FALSE(ui.CanContinueWaves()) << "still within its lifetime";
    // 1.5 and 0.75 seconds make 2.25, just past the lifetime of 2.
    Run(0.75f);
    EXPECT_TRUE(ui.CanContinueWaves()) << "the next wave no longer waits";
    EXPECT_FALSE(ui.waveCleared->activeSelf());

    ui.waveFailed->SetActive(true);
    Run(1.5f);
    ui.waveFailed->SetActive(false); // its animation ended it
    // This update runs with the banner off, so the controller can notice that the first showing
    // ended.
    Run(0.25f);
    ui.waveFailed->SetActive(true); // shown again: a lifetime of its own
    // The two showings add up to 3 seconds, more than the lifetime, but the second has lasted only
    // 1.5, so the banner must still be up.
    Run(1.5f);
    EXPECT_TRUE(ui.waveFailed->activeSelf());

    // Zero turns the limit off, even for a banner that is already showing.
    ui.bannerLifetime = 0.0f;
    Run(10.0f);
    EXPECT_TRUE(ui.waveFailed->activeSelf()) << "without a lifetime only the animation ends it";
}

TEST_F(BannerFixture, DesignerEventsAnnounceTheOtherBanners) {
    int boss = 0;
    // Each event adds its own decimal digit, so 111 means that each of the three fired once; a
    // missing or repeated one changes its digit.
    int events = 0;
    ui.onBossWaveStart.AddListener([&boss](int wave) { boss = wave; });
    ui.onWaveSucceeded.AddListener([&events] { events += 1; });
    ui.onBossWaveSucceeded.AddListener([&events] { events += 10; });
    ui.onWaveFailed.AddListener([&events] { events += 100; });
    ui.StartBossWave(9);
    ui.SucceededWave();
    ui.SucceededBossWave();
    ui.FailedWave();
    EXPECT_EQ(boss, 9);
    EXPECT_EQ(events, 111);
}

} // namespace
