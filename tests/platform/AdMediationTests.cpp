/*
 * Exercises the static ad mediation layer, which records the calls made to it and queues messages
 * for a receiver. Nothing is delivered until Pump runs, and the seconds passed to Pump decide when
 * a delayed message is due. The fixture resets the shared state around each test and collects the
 * method names that arrive, so a test sets a script, shows a video, pumps and then compares.
 */
#include "platform/AdMediation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::AdMediation;

struct Mediation : ::testing::Test {
    std::vector<std::string> received;

    Mediation() {
        AdMediation::Reset();
        AdMediation::SetReceiver("IronSourceEvents", [this](const AdMediation::Message& message) {
            received.push_back(message.method);
        });
    }
    // The receiver holds a pointer to this fixture, while the mediation state is static and
    // outlives it, hence a reset here as well as at the start.
    ~Mediation() override { AdMediation::Reset(); }
};

TEST_F(Mediation, ScriptsAnswerAShowInOrderAndLateMessagesWaitForTheirTime) {
    struct Case {
        AdMediation::Script script;
        std::vector<std::string> atOnce;
        std::vector<std::string> later;
    };
    const std::vector<std::string> played{"onRewardedVideoAdOpened", "onRewardedVideoAdStarted",
                                          "onRewardedVideoAdEnded"};
    // Builds a full playback: the three events shared by the shows that succeed, then the tail
    // that differs between scripts.
    auto with = [&played](std::vector<std::string> tail) {
        std::vector<std::string> all = played;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Case cases[] = {
        {AdMediation::Script::RewardBeforeClose(),
         with({"onRewardedVideoAdRewarded", "onRewardedVideoAdClosed"}),
         {}},
        {AdMediation::Script::RewardAfterClose(1.5f),
         with({"onRewardedVideoAdClosed"}),
         {"onRewardedVideoAdRewarded"}},
        {AdMediation::Script::NoReward(), with({"onRewardedVideoAdClosed"}), {}},
        {AdMediation::Script::ShowFailed(509, "nofill"), {"onRewardedVideoAdShowFailed"}, {}},
        {AdMediation::Script::TwoCloses(),
         with({"onRewardedVideoAdRewarded", "onRewardedVideoAdClosed", "onRewardedVideoAdClosed"}),
         {}},
    };
    for (const Case& c : cases) {
        received.clear();
        // The script has to be in place before the show that it answers.
        AdMediation::SetScript(c.script);
        AdMediation::ShowRewardedVideo("MoneyStart");
        EXPECT_TRUE(received.empty()) << "nothing arrives before the main thread pumps";
        AdMediation::Pump(0.0f);
        EXPECT_EQ(received, c.atOnce);
        received.clear();
        // The delayed reward is due after 1.5 s: this pump brings the total to 1.0 and the next to
        // 1.6. For the other scripts both pumps must stay silent.
        AdMediation::Pump(1.0f);
        EXPECT_TRUE(received.empty()) << "1.5 s have not passed yet";
        AdMediation::Pump(0.6f);
        EXPECT_EQ(received, c.later);
    }
}

TEST_F(Mediation, RecordsTheCallsWithTheirArgumentsAndReportsAvailabilityAfterTheStart) {
    AdMediation::SetVideosAvailable(true);
    AdMediation::GetAgent();
    AdMediation::SetSegment(2, {{"ABTest", "None"}, {"FirstTimeAppVersion", "140"}});
    AdMediation::Init("key", {"rewardedvideo"});
    AdMediation::ShowRewardedVideo("DefaultRewardedVideo");
    // Arguments are recorded as text in one flat list: the segment number first, then each pair
    // joined by an equals sign.
    const std::vector<AdMediation::Call> expected{
        {"GetAgent", {}},
        {"SetSegment", {"2", "ABTest=None", "FirstTimeAppVersion=140"}},
        {"Init", {"key", "rewardedvideo"}},
        {"ShowRewardedVideo", {"DefaultRewardedVideo"}},
    };
    EXPECT_EQ(AdMediation::Calls(), expected);
    std::vector<AdMediation::Message> messages;
    // Takes over from the fixture's receiver before the first pump, since this test needs the
    // value of a message and not just its method.
    AdMediation::SetReceiver("IronSourceEvents", [&messages](const AdMediation::Message& message) {
        messages.push_back(message);
    });
    AdMediation::Pump(0.0f);
    ASSERT_FALSE(messages.empty());
    // The availability message arrives ahead of the events of the show, though both were waiting
    // for the same pump.
    EXPECT_EQ(messages.front(), (AdMediation::Message{"onRewardedVideoAvailabilityChanged", "true"}));
}

TEST_F(Mediation, WithoutAReceiverMessagesAreDropped) {
    AdMediation::SetReceiver("", nullptr);
    AdMediation::Post({"onRewardedVideoAdClosed", ""});
    AdMediation::Pump(0.0f);
    // The message leaves the queue even with nobody to take it, so it cannot turn up at a receiver
    // set later.
    EXPECT_EQ(AdMediation::QueuedCount(), 0u);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(AdMediation::ReceiverName().empty());
}

} // namespace
