/*
 * Checks the calls that MonoBehaviour schedules by name: Invoke for one call, InvokeRepeating for
 * a series, and CancelInvoke and IsInvoking to manage them. Popup registers its methods under
 * names and notes the frame number of its calls; the fixture steps the world in frames of 0.1 s,
 * so a call lands in the first frame whose time reaches its due time. The error tests read a
 * LogCapture made before the calls.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::GameObject;

constexpr float frame = 0.1f;

class Popup : public engine::MonoBehaviour {
public:
    // Invoke finds a method by the text registered here, so a name that is missing is reported
    // when it is used and not by the compiler.
    Popup() {
        RegisterInvokable("SetClosed", &Popup::SetClosed);
        RegisterInvokable("Pulse", [this] { pulses.push_back(engine::Time::frameCount()); });
        RegisterInvokable("Explode", [] { throw std::runtime_error("explosion failed"); });
    }
    void SetClosed() { closedAt.push_back(engine::Time::frameCount()); }

    std::vector<std::int64_t> closedAt;
    std::vector<std::int64_t> pulses;

private:
    // Never finishes by itself, so StopAllCoroutines has a live routine to stop.
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
        }
    }

public:
    void StartRoutine() { StartCoroutine(Forever()); }
};

struct InvokeFixture : ::testing::Test {
    engine::World world;
    Popup& popup = GameObject::Create("Popup").AddComponent<Popup>();

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(frame);
        }
    }
};

TEST_F(InvokeFixture, InvokeCallsOnceAfterTheDelay) {
    popup.Invoke("SetClosed", 0.25f);
    EXPECT_TRUE(popup.IsInvoking());
    EXPECT_TRUE(popup.IsInvoking("SetClosed"));
    StepFrames(5);
    // due at 0.25 s: frame 3 reaches 0.3 s
    EXPECT_EQ(popup.closedAt, (std::vector<std::int64_t>{3}));
    EXPECT_FALSE(popup.IsInvoking());
}

TEST_F(InvokeFixture, InvokeWithNoDelayRunsInTheCurrentFramesInvocationStep) {
    popup.Invoke("SetClosed", 0.0f);
    StepFrames(1);
    EXPECT_EQ(popup.closedAt, (std::vector<std::int64_t>{1}));
}

TEST_F(InvokeFixture, InvokeRepeatingRunsUntilCancelledByName) {
    popup.InvokeRepeating("Pulse", 0.15f, 0.2f);
    popup.Invoke("SetClosed", 10.0f);
    // With frames of 0.1 s these fall into frames 2, 4 and 6.
    StepFrames(6); // due at 0.15, 0.35, 0.55
    EXPECT_EQ(popup.pulses, (std::vector<std::int64_t>{2, 4, 6}));
    popup.CancelInvoke("Pulse");
    EXPECT_FALSE(popup.IsInvoking("Pulse"));
    EXPECT_TRUE(popup.IsInvoking("SetClosed"));
    // Without the cancel, calls due at 0.75 and 0.95 s would fall into these four frames.
    StepFrames(4);
    EXPECT_EQ(popup.pulses.size(), 3u);
    popup.CancelInvoke();
    EXPECT_FALSE(popup.IsInvoking());
}

TEST_F(InvokeFixture, StopAllCoroutinesAndDeactivationLeaveInvocationsAlone) {
    popup.StartRoutine();
    popup.Invoke("SetClosed", 0.25f);
    popup.StopAllCoroutines();
    EXPECT_TRUE(popup.IsInvoking("SetClosed"));
    popup.gameObject().SetActive(false);
    // The object is inactive for all three frames, and the call still comes at 0.3 s.
    StepFrames(3);
    EXPECT_EQ(popup.closedAt, (std::vector<std::int64_t>{3}));
}

TEST_F(InvokeFixture, DestroyEndsInvocations) {
    popup.InvokeRepeating("Pulse", 0.0f, 0.1f);
    StepFrames(1);
    engine::Object::Destroy(&popup.gameObject());
    // The popup is destroyed during these frames, so its lists can't be read afterwards and the
    // test counts objects instead.
    StepFrames(3);
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

TEST_F(InvokeFixture, AnUnknownNameIsLoggedAndNothingIsScheduled) {
    vyrtest::LogCapture log;
    popup.Invoke("Missing", 0.0f);
    popup.InvokeRepeating("AlsoMissing", 0.0f, 1.0f);
    EXPECT_FALSE(popup.IsInvoking());
    StepFrames(1);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (std::vector<std::string>{"Trying to Invoke method: Missing couldn't be called. (Popup)",
                                        "Trying to Invoke method: AlsoMissing couldn't be called. (Popup)"}));
}

TEST_F(InvokeFixture, ARepeatRateOfZeroIsRefused) {
    vyrtest::LogCapture log;
    popup.InvokeRepeating("Pulse", 0.0f, 0.0f);
    EXPECT_FALSE(popup.IsInvoking());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "needs a repeat rate above 0"));
}

TEST_F(InvokeFixture, AThrowingMethodIsLoggedAndKeepsRepeating) {
    vyrtest::LogCapture log;
    // Throws in both frames, giving two errors; the call due in the first of them must still run.
    popup.InvokeRepeating("Explode", 0.0f, 0.1f);
    popup.Invoke("SetClosed", 0.0f);
    StepFrames(2);
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 2u);
    EXPECT_EQ(popup.closedAt.size(), 1u);
}

TEST_F(InvokeFixture, StoppedTimeHoldsInvocations) {
    // Delays are counted in scaled time, which now stands still, so 0.1 s is never reached.
    engine::Time::SetTimeScale(0.0f);
    popup.Invoke("SetClosed", 0.1f);
    StepFrames(5);
    EXPECT_TRUE(popup.closedAt.empty());
}

TEST_F(InvokeFixture, ALaterRegistrationReplacesTheEarlierOne) {
    int replaced = 0;
    struct Derived : Popup {
        // Popup's constructor runs first and registers the name, so this is the second
        // registration under it.
        explicit Derived(int& counter) {
            RegisterInvokable("SetClosed", [&counter] { ++counter; });
        }
    };
    auto& derived = GameObject::Create("Derived").AddComponent<Derived>(replaced);
    derived.Invoke("SetClosed", 0.0f);
    StepFrames(1);
    EXPECT_EQ(replaced, 1);
    EXPECT_TRUE(derived.closedAt.empty());
}

} // namespace

namespace {

// Frames before the earliest call pass without looking at the calls; a call added or moved in front of
// the others still runs on its time.
TEST_F(InvokeFixture, ACallScheduledBeforeTheEarliestRunsOnTime) {
    popup.Invoke("SetClosed", 1.0f);
    StepFrames(2);
    popup.Invoke("Pulse", 0.0f); // frame 3
    popup.CancelInvoke("SetClosed");
    popup.Invoke("SetClosed", 0.25f);            // due at 0.45 s: frame 5
    popup.InvokeRepeating("Pulse", 0.35f, 0.3f); // due at 0.55 and 0.85 s: frames 6 and 9
    // Ends at frame 11, one before the next pulse at 1.15 s. The cancelled call was due at 1.0 s,
    // so it would show up as frame 10 if it were still there.
    StepFrames(9);
    EXPECT_EQ(popup.pulses, (std::vector<std::int64_t>{3, 6, 9}));
    EXPECT_EQ(popup.closedAt, (std::vector<std::int64_t>{5}));
}

} // namespace
