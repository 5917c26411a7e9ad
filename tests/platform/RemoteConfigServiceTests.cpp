/*
 * Scripted server values and a stepped clock drive a remote configuration service through its
 * fetch cycle without a network or real waiting. A fetch puts its completion in the queue, Drain
 * delivers it to the fixture's answers, and Activate then makes the fetched values readable. Tests
 * must keep that order: reading before Activate still gives the defaults, or an empty string where
 * there is none.
 */
#include "platform/DeviceClock.h"
#include "platform/MainThreadQueue.h"
#include "platform/RemoteConfigService.h"
#include "platform/SteppedDeviceClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Service = platform::RemoteConfigService;

struct ServiceFixture : ::testing::Test {
    platform::SteppedDeviceClock clock;
    Service service;
    platform::MainThreadQueue queue;
    std::vector<Service::FetchResult> answers;

    // The age is given in seconds and passed on in milliseconds, so 60 becomes 60000. The
    // completion captures the fixture and appends to answers only when the queue is drained.
    void Fetch(std::int64_t maxAgeSeconds) {
        service.FetchAsync(maxAgeSeconds * 1000, &queue,
                           [this](Service::FetchResult r) { answers.push_back(r); });
    }
};

TEST_F(ServiceFixture, AFetchIsAnsweredOnTheMainThreadAndServedFromTheCacheWhileYoungEnough) {
    service.SetDefaults({{"Segment", "NoFirebase"}});
    service.SetServerValues({{"Segment", "Whales"}, {"Count", "42"}, {"Half", "4.5"}});
    EXPECT_EQ(service.GetString("Segment"), "NoFirebase") << "defaults before any activation";
    EXPECT_EQ(service.GetString("Count"), "");

    Fetch(60);
    EXPECT_TRUE(answers.empty()) << "the completion waits for the main thread";
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Drain();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].outcome, Service::TaskOutcome::Completed);
    EXPECT_EQ(service.LastFetchStatus(), Service::FetchStatus::Success);
    EXPECT_EQ(service.GetString("Segment"), "NoFirebase") << "fetched values wait for activation";
    EXPECT_TRUE(service.Activate());
    EXPECT_FALSE(service.Activate()) << "nothing new";
    EXPECT_EQ(service.GetString("Segment"), "Whales");
    EXPECT_EQ(service.GetLong("Count"), 42);
    EXPECT_EQ(service.GetLong("Half"), 0) << "not a whole number";
    // This time is kept to tell a cached answer from a new fetch, since a fetch served from the
    // cache must leave it unchanged.
    const std::int64_t fetched = service.FetchTimeMilliseconds();

    service.SetServerValues({{"Segment", "Minnows"}});
    // After 30 seconds the values are younger than the 60 allowed, so the server count stays at 1
    // although the server now holds "Minnows".
    clock.Advance(30.0);
    Fetch(60);
    queue.Drain();
    EXPECT_EQ(service.ServerFetches(), 1);
    EXPECT_EQ(service.FetchTimeMilliseconds(), fetched) << "served from the cache";
    // The age is now 30 + 31 = 61 seconds, just past the limit, so the same request reaches the
    // server a second time.
    clock.Advance(31.0);
    Fetch(60);
    queue.Drain();
    EXPECT_EQ(service.ServerFetches(), 2);
    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetString("Segment"), "Minnows");
}

TEST_F(ServiceFixture, FailuresThrottlingPendingAndNoAnswer) {
    struct Case {
        Service::Answer answer;
        // The number of completions expected after one drain. A Pending answer still completes the
        // call, while NoAnswer never does, which the status alone would not show.
        std::size_t answered;
        Service::FetchStatus status;
        Service::FailureReason reason;
    };
    for (const Case& c :
         {Case{Service::Answer::Failure, 1, Service::FetchStatus::Failure, Service::FailureReason::Error},
          Case{Service::Answer::Throttled, 1, Service::FetchStatus::Failure,
               Service::FailureReason::Throttled},
          Case{Service::Answer::Pending, 1, Service::FetchStatus::Pending, Service::FailureReason::None},
          Case{Service::Answer::NoAnswer, 0, Service::FetchStatus::NoFetchYet,
               Service::FailureReason::None}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // The service is shared by all the rows. The last row expects NoFetchYet, which depends on
        // the preceding row's status being cleared here.
        service.Reset();
        answers.clear();
        service.SetServerValues({{"Segment", "Whales"}});
        service.SetAnswer(c.answer, 120.0);
        Fetch(0);
        queue.Drain();
        EXPECT_EQ(answers.size(), c.answered);
        EXPECT_EQ(service.LastFetchStatus(), c.status);
        EXPECT_EQ(service.LastFailureReason(), c.reason);
        EXPECT_FALSE(service.Activate()) << "nothing was fetched";
        EXPECT_EQ(service.GetString("Segment"), "");
        if (c.answer == Service::Answer::Throttled) {
            // The 120.0 seconds given to SetAnswer come back as an absolute end time, 120'000
            // milliseconds past the device clock's reading, not as a remaining duration.
            EXPECT_EQ(service.ThrottledEndTimeMilliseconds(),
                      platform::DeviceClock::Instance().UtcNowMilliseconds() + 120'000);
        }
    }
}

} // namespace
