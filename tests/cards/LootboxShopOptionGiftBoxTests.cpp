/*
 * Drives the gift box shop option through a gift's cycle: waiting, free, by video, and waiting
 * again. Real player and currency controllers hold the state, while the clock, the video service
 * and the internet check are set by the test. Each step changes one of these, calls HandleUpdate
 * as one frame, and reads which parts are active, so a change shows only after that call.
 */
#include "app/GameController.h"
#include "cards/LootboxShopOptionGiftBox.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/RectTransform.h"
#include "meta/PlayerController.h"
#include "platform/Device.h"
#include "platform/DeviceClock.h"
#include "services/IAdController.h"
#include "services/InternetCheckScript.h"
#include "support/RecordingText.h"

#include <gtest/gtest.h>

namespace {

using vyr::GiftLootboxState;

// A video service whose readiness the test sets.
class ReadyAds : public vyr::IAdController {
public:
    bool ready = false;
    void Initialize(vyr::IGameController&) override {}
    bool IsIncentivizedAvailable() const override { return ready; }
    void OnSceneExit() override {}

protected:
    void PlayIncentivized(vyr::AdPlacement) override {}
    vyr::IGameController* Game() const override { return nullptr; }
};

struct GiftOptionFixture : ::testing::Test {
    GiftOptionFixture() {
        // The clock sources read nowMs on each call, so a test moves time by adding to it. They
        // are set before the controllers load, so that the first gift interval is counted from
        // nowMs.
        platform::DeviceClock::Instance().Reset(
            {[this] { return nowMs; }, [this] { return nowMs; }, [] { return std::int64_t{0}; }});
        // Equal ends leave the interval no spread: 60 minutes, hence the countdown "1:00:00" at
        // the start.
        world.settings.intervalTimerGift = vyr::MinMaxInt(60, 60);
        world.settings.lootboxes.giftBox.name = "Gift";
        world.settings.lootboxes.giftBox.boxType = vyr::LootBoxType::Gift;
        world.settings.lootboxes.UpdateList();
        world.appController.ironSource = ads;
        world.appController.internetCheck = internet;
        world.game.playerController = player;
        world.game.premium = premium;
        // Both controllers are on the game before either is initialised, and Load follows
        // Initialize.
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        // The loop runs over addresses, so that each new object is stored in the option's own
        // field and not in a copy.
        for (auto* part : {&option.optionActive, &option.optionInactive, &option.buttonContainerFree,
                           &option.buttonContainerRV, &option.buttonContainerRVOffline}) {
            *part = engine::RectTransform::Create("part", &option.transform());
        }
        option.inactiveCountdownText =
            engine::RectTransform::Create("Countdown").AddComponent<vyrtest::RecordingText>();
        option.gameController = world.game; // the option's own set-up is the plain option's
    }
    // The clock is shared by the whole process and its sources capture this fixture, so the system
    // sources must return before nowMs is gone.
    ~GiftOptionFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    bool Shown(const engine::Ref<engine::GameObject>& part) const { return part->activeSelf(); }

    std::int64_t nowMs = 1'717'243'200'000;
    vyrtest::LootboxWorld world;
    // These components live on objects of world, so world has to be declared before them.
    ReadyAds& ads = world.app.world.CreateGameObject("Ads").AddComponent<ReadyAds>();
    vyr::InternetCheckScript& internet =
        world.app.world.CreateGameObject("Internet").AddComponent<vyr::InternetCheckScript>();
    vyr::PlayerController& player =
        world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>();
    vyr::PremiumCurrencyController& premium =
        world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>();
    vyr::LootboxShopOptionGiftBox& option =
        engine::RectTransform::Create("Gift").AddComponent<vyr::LootboxShopOptionGiftBox>();
};

TEST_F(GiftOptionFixture, TheOptionFollowsTheGiftStateFrameByFrame) {
    option.HandleUpdate();
    EXPECT_FALSE(Shown(option.optionActive));
    EXPECT_TRUE(Shown(option.optionInactive));
    // The cast is unchecked and holds because the fixture put a RecordingText there.
    EXPECT_EQ(static_cast<vyrtest::RecordingText&>(*option.inactiveCountdownText).shown, "1:00:00");

    // 61 minutes is one past the 60-minute interval.
    nowMs += 61 * 60'000;
    option.HandleUpdate();
    EXPECT_TRUE(Shown(option.optionActive)) << "the free button in the first frame the gift is due";
    EXPECT_TRUE(Shown(option.buttonContainerFree));
    EXPECT_FALSE(Shown(option.buttonContainerRV));

    // Taking the free gift moves the state to RV, where the video's readiness picks between the
    // two RV containers.
    ASSERT_TRUE(premium.ReceiveGiftLootbox());
    ASSERT_EQ(premium.GetGiftLootboxState(), GiftLootboxState::RV);
    option.HandleUpdate();
    EXPECT_FALSE(Shown(option.buttonContainerFree));
    EXPECT_FALSE(Shown(option.buttonContainerRV));
    EXPECT_TRUE(Shown(option.buttonContainerRVOffline)) << "no video ready";
    ads.ready = true;
    option.HandleUpdate();
    EXPECT_TRUE(Shown(option.buttonContainerRV));
    EXPECT_FALSE(Shown(option.buttonContainerRVOffline));
    // The poll runs again as the check is enabled again.
    platform::Device::SetInternetReachability(platform::Device::NetworkReachability::NotReachable);
    internet.gameObject().SetActive(false);
    internet.gameObject().SetActive(true);
    option.HandleUpdate();
    // The video service still reports ready here, so the lost connection alone brings the offline
    // container back.
    EXPECT_TRUE(Shown(option.buttonContainerRVOffline)) << "no internet, no video";

    premium.ReceiveRVLootbox();
    option.HandleUpdate();
    EXPECT_FALSE(Shown(option.optionActive));
    EXPECT_TRUE(Shown(option.buttonContainerRVOffline)) << "the containers keep their last state";
}

} // namespace
