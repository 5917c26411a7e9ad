/*
 * Feeds the rewarded-video controller with scripted or posted mediation messages and checks what
 * reaches the game: the reward and failure callbacks, the viewed and cancelled events, and the
 * pause state. Messages are taken in as frames run, so a test scripts or posts first, steps with
 * Frames(), then looks. The mediation also logs the calls made to it, which CallsNamed() filters
 * by name. A paused game refuses a video, so a test that shows several unpauses the game in
 * between.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "platform/AdMediation.h"
#include "services/IronSourceCallbacks.h"
#include "services/IronSourceController.h"
#include "services/RVButtonScript.h"
#include "services/UI_LoadingAd.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::AdMediation;

// A started game in free play whose application scene holds the controller on the mediation stand-in.
struct IronSourceFlow : vyrtest::GameFixture {
    vyr::IronSourceController* ads = nullptr;
    // The values handed to the reward callback in order; a second payment for one video would show
    // as an extra entry.
    std::vector<bool> callbacks;
    std::vector<bool> failbacks;
    int viewed = 0;
    int cancelled = 0;

    void SetUp() override {
        // Set before Initialize(), so that the availability message taken in by the last frame of
        // SetUp() finds videos to offer.
        AdMediation::SetVideosAvailable(true);
        Start();
        EndTutorial();
        ads = &app.world.CreateGameObject("Ads", &appController.transform())
                   .AddComponent<vyr::IronSourceController>();
        ads->IronSource_Android = "key";
        ads->waitForAd = app.world.CreateGameObject("WaitForAd").AddComponent<vyr::UI_LoadingAd>();
        ads->waitForAd->gameObject().SetActive(false);
        ads->onRewardedViewed.AddListener([this] { ++viewed; });
        ads->onRewardedCancel.AddListener([this] { ++cancelled; });
        appController.ironSource = *ads;
        ads->Initialize(*game);
        Frames(1); // the availability message arrives
    }
    // Returns whether the controller accepted the request; the outcome comes frames later through
    // the vectors. Without a failback the controller gets a null callback, which it has to cope
    // with when the show fails.
    bool Show(vyr::AdPlacement placement = vyr::AdPlacement::MoneyStart, bool withFailback = true) {
        vyr::IAdController::RewardCallback failback = nullptr;
        if (withFailback) {
            failback = [this](bool ok) { failbacks.push_back(ok); };
        }
        return ads->ShowIncentivized(
            placement, [this](bool ok) { callbacks.push_back(ok); }, std::move(failback));
    }
    // Copies the matching calls in the order they were made, those from SetUp() included.
    std::vector<AdMediation::Call> CallsNamed(const std::string& name) const {
        std::vector<AdMediation::Call> found;
        for (const AdMediation::Call& call : AdMediation::Calls()) {
            if (call.name == name) {
                found.push_back(call);
            }
        }
        return found;
    }
};

TEST_F(IronSourceFlow, EachScriptPaysOnceWhenTheRewardComesWithinTheGracePeriod) {
    struct Case {
        const char* name;
        AdMediation::Script script;
        std::vector<bool> paid;
    };
    // The two late rewards bracket the grace period: 0.5 s after the close still pays, 1.5 s does
    // not. A single entry is expected for each script, even when the close comes twice.
    const Case cases[] = {
        {"reward before the close", AdMediation::Script::RewardBeforeClose(), {true}},
        {"reward 0.5 s after the close", AdMediation::Script::RewardAfterClose(0.5f), {true}},
        {"reward 1.5 s after the close", AdMediation::Script::RewardAfterClose(1.5f), {false}},
        {"no reward", AdMediation::Script::NoReward(), {false}},
        {"two closes", AdMediation::Script::TwoCloses(), {true}},
    };
    for (const Case& c : cases) {
        callbacks.clear();
        // Needed on each pass, since the previous show paused the game and a paused game refuses
        // the next one.
        game->UnpauseGame();
        AdMediation::SetScript(c.script);
        ASSERT_TRUE(Show()) << c.name;
        EXPECT_TRUE(game->IsPaused()) << c.name;
        // 30 frames of 0.1 s make 3 s, long enough for the reward at 1.5 s to turn up and be
        // ignored.
        Frames(30);
        EXPECT_EQ(callbacks, c.paid) << c.name;
        EXPECT_TRUE(failbacks.empty()) << c.name;
    }
    EXPECT_EQ(CallsNamed("ShowRewardedVideo").size(), 5u);
    EXPECT_EQ(CallsNamed("ShowRewardedVideo").front().arguments, std::vector<std::string>{"MoneyStart"});
}

TEST_F(IronSourceFlow, ACloseWithoutAnOpenSinceStartUpIsDecidedAfterOneFrameAsNotRewarded) {
    ASSERT_TRUE(ads->reward.empty());
    AdMediation::SetScript({}); // the show itself brings nothing
    ASSERT_TRUE(Show());
    // The first frame takes in this close and the second decides it. With no open before it, there
    // is no wait for a late reward.
    AdMediation::Post({"onRewardedVideoAdClosed", ""});
    Frames(1);
    EXPECT_TRUE(callbacks.empty()) << "decided only a frame after the close";
    Frames(1);
    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(viewed, 0);
}

TEST_F(IronSourceFlow, AShowFailureResumesTheGameAndShowsTheErrorWithOrWithoutAFailureCallback) {
    for (const bool withFailback : {true, false}) {
        failbacks.clear();
        cancelled = 0;
        game->UnpauseGame();
        // The waiting page has to be up before the show fails, because the error is shown on it.
        ads->StartWaitingForAd(nullptr);
        AdMediation::SetScript(AdMediation::Script::ShowFailed(509, "nofill"));
        // The show is accepted even here; the failure arrives as a message in the next frame.
        ASSERT_TRUE(Show(vyr::AdPlacement::MoneyStart, withFailback));
        Frames(1);
        EXPECT_EQ(failbacks, withFailback ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_FALSE(game->IsPaused()) << withFailback;
        EXPECT_TRUE(ads->waitForAd->Failed()) << withFailback;
        EXPECT_EQ(cancelled, 1);
        EXPECT_TRUE(callbacks.empty());
        ads->AbortWaitingForAd();
        // Gives the page 0.6 s to go away before the next pass brings it up again.
        Frames(6);
    }
    EXPECT_EQ(vyr::IronSourceCallbacks::ReadError(R"({"error_code":"509","error_description":"nofill"})")
                  .ToString(),
              "code: 509, description: nofill");
}

TEST_F(IronSourceFlow, AvailabilityIsTheExactTextTrueAndARefusedShowStoresNothing) {
    EXPECT_TRUE(ads->IsIncentivizedAvailable());
    // The capital letter alone makes this count as unavailable.
    AdMediation::Post({"onRewardedVideoAvailabilityChanged", "True"});
    Frames(1);
    EXPECT_FALSE(ads->IsIncentivizedAvailable());
    EXPECT_FALSE(Show());
    EXPECT_TRUE(CallsNamed("ShowRewardedVideo").empty());
    EXPECT_FALSE(game->IsPaused());

    AdMediation::Post({"onRewardedVideoAvailabilityChanged", "true"});
    Frames(1);
    EXPECT_TRUE(ads->IsIncentivizedAvailable());
    // A video is available again at this point, so the pause alone explains the refusal.
    game->PauseGame();
    EXPECT_FALSE(Show()) << "a paused game shows no video";
}

TEST_F(IronSourceFlow, OneAgentPerRunWithTheSegmentAndTheServiceCallsInOrder) {
    // SetUp() has initialized the controller once already; the agent count staying at one shows
    // that the second call reuses it.
    ads->Initialize(*game); // a second stage scene
    EXPECT_EQ(CallsNamed("GetAgent").size(), 1u);
    // Guards the indexes 0 to 3 read below.
    ASSERT_GE(AdMediation::Calls().size(), 4u);
    EXPECT_EQ(AdMediation::Calls()[0].name, "GetAgent");
    EXPECT_EQ(AdMediation::Calls()[1], (AdMediation::Call{"ShouldTrackNetworkState", {"true"}}));
    const AdMediation::Call segment = AdMediation::Calls()[2];
    ASSERT_EQ(segment.name, "SetSegment");
    ASSERT_EQ(segment.arguments.size(), 3u);
    EXPECT_EQ(segment.arguments[0], "0");
    // Separators are stripped from the segment's values: no underscore in the test group, no dot
    // in the version. rfind(prefix, 0) == 0 means that the text starts with the prefix.
    EXPECT_EQ(segment.arguments[1].find('_'), std::string::npos);
    EXPECT_EQ(segment.arguments[1].rfind("ABTest=", 0), 0u);
    EXPECT_EQ(segment.arguments[2].rfind("FirstTimeAppVersion=", 0), 0u);
    EXPECT_EQ(segment.arguments[2].find('.'), std::string::npos);
    EXPECT_EQ(AdMediation::Calls()[3], (AdMediation::Call{"Init", {"key", "rewardedvideo"}}));

    ads->SetGDPRStatus(true);
    app.world.SendApplicationPause(true);
    EXPECT_EQ(CallsNamed("SetConsent").back().arguments, std::vector<std::string>{"true"});
    EXPECT_EQ(CallsNamed("OnApplicationPause").back().arguments, std::vector<std::string>{"true"});

    game->UnpauseGame();
    // A placement without a usable name falls back to the default one.
    ASSERT_TRUE(Show(vyr::AdPlacement::INVALID));
    EXPECT_EQ(CallsNamed("ShowRewardedVideo").back().arguments,
              std::vector<std::string>{"DefaultRewardedVideo"});
}

TEST_F(IronSourceFlow, TheReceiverIsOneKeptObjectAndASecondIsDestroyedWithAnError) {
    vyr::IronSourceCallbacks* receiver = vyr::IronSourceCallbacks::instance.get();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->gameObject().Name(), "IronSourceEvents");
    EXPECT_EQ(ads->ironEvents.get(), receiver);
    vyrtest::LogCapture log;
    engine::GameObject& second = app.world.CreateGameObject("Second");
    // The handle turns empty when the object is destroyed, where the plain reference would dangle.
    engine::Ref<engine::GameObject> secondRef(second);
    second.AddComponent<vyr::IronSourceCallbacks>();
    Frames(1);
    EXPECT_FALSE(secondRef) << "the second receiver's object is gone";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "IronSource Callbacks can only be spawned once"));
    EXPECT_EQ(vyr::IronSourceCallbacks::instance.get(), receiver);
}

TEST_F(IronSourceFlow, UnsupportedUnitsAreRefusedAfterTheRewardedVideoStarted) {
    auto& other = app.world.CreateGameObject("OtherAds").AddComponent<vyr::IronSourceController>();
    other.uses = vyr::IAdController::Incentivized | vyr::IAdController::OfferWall;
    // The rewarded video is initialized before the throw, which gives the second "Init" below; the
    // first came from SetUp().
    EXPECT_THROW(other.Initialize(*game), std::logic_error);
    EXPECT_EQ(CallsNamed("Init").size(), 2u);
}

TEST_F(IronSourceFlow, AWatchedBoostVideoPaysThroughTheGameControllerOnce) {
    AdMediation::SetScript(AdMediation::Script::TwoCloses());
    int rewards = 0;
    // The request comes from the game controller here instead of Show(), so the payment is counted
    // by this function and not in `callbacks`.
    game->ReceiveExtraLootboxCard([&rewards] { ++rewards; });
    Frames(30);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(viewed, 2) << "each close is decided; only the first pays";
    EXPECT_FALSE(ads->IsWaitingForAd());
}

TEST_F(IronSourceFlow, AVideoButtonIsClickableExactlyWhileAVideoIsAvailable) {
    engine::GameObject& object = app.world.CreateGameObject("VideoButton");
    auto& button = object.AddComponent<engine::Button>();
    object.AddComponent<vyr::RVButtonScript>();
    Frames(1);
    EXPECT_TRUE(button.IsInteractable());
    AdMediation::Post({"onRewardedVideoAvailabilityChanged", "false"});
    // Two frames leave room for the message to arrive in the first and the button to follow in the
    // second.
    Frames(2);
    EXPECT_FALSE(button.IsInteractable());
}

} // namespace
