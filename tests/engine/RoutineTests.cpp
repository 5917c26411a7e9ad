/*
 * Checks when routines run and when their frames are destroyed. StartCoroutine runs a routine up
 * to its first wait; after that World::Step resumes it at the point of the frame that its wait
 * names. Tests record what ran in trace or a local list, together with the frame number, and
 * compare the whole list, so order and timing are checked at once. The live counter shows whether
 * stopped, failed or finished routines have released their locals. Routine lambdas that capture by
 * reference are kept in named variables, because the captures live in the lambda object and not in
 * the routine's frame.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using engine::GameObject;
using engine::Routine;
using Lines = std::vector<std::string>;

// Many timed waits here, such as 0.25 s, end between two multiples of this value, so float
// rounding can't move them to a neighbouring frame.
constexpr float frame = 0.1f;

// Counts live routine frames: a stopped routine must destroy its locals.
struct Sentinel {
    explicit Sentinel(int& live) : count(live) { ++count; }
    // A default copy would lower the count on destruction without having raised it, so copying is
    // ruled out.
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { --count; }
    int& count;
};

// Makes RegisterInvokable callable from a test, outside the script class.
class Runner : public engine::MonoBehaviour {
public:
    using engine::MonoBehaviour::RegisterInvokable;
};

// Member order matters. The world is destroyed before trace and live, which routines still waiting
// at that point may refer to through their Sentinels. The runner comes last because creating its
// object needs the world.
struct RoutineFixture : ::testing::Test {
    Lines trace;
    int live = 0;
    engine::World world;
    Runner& runner = GameObject::Create("Runner").AddComponent<Runner>();

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(frame);
        }
    }

    // Runs nothing until it is started, then records one line at once and one per resumed wait.
    // The Sentinel sits in the routine's frame, so live stays raised until that frame is
    // destroyed, whether by finishing or by being stopped.
    Routine Steps(int waits) {
        Sentinel sentinel(live);
        trace.push_back("first step");
        for (int i = 1; i <= waits; ++i) {
            co_await engine::NextFrame{};
            trace.push_back("step " + std::to_string(i) + " at frame " +
                            std::to_string(engine::Time::frameCount()));
        }
    }
};

TEST_F(RoutineFixture, FirstStepRunsAtOnceThenOneStepPerFrame) {
    runner.StartCoroutine(Steps(2));
    EXPECT_EQ(trace, (Lines{"first step"}));
    // One frame more than the two waits need, to show that a finished routine adds nothing and is
    // no longer counted.
    StepFrames(3);
    EXPECT_EQ(trace, (Lines{"first step", "step 1 at frame 1", "step 2 at frame 2"}));
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineStartedDuringAFrameWaitsForTheNextOne) {
    bool started = false;
    world.onInput.AddListener([&] {
        // The hook fires in each frame, so the flag keeps the second step from starting another
        // routine.
        if (!started) {
            started = true;
            runner.StartCoroutine(Steps(1));
        }
    });
    world.Step(frame);
    // The first step ran inside frame 1, but its NextFrame wait isn't met by the rest of that same
    // frame.
    EXPECT_EQ(trace, (Lines{"first step"}));
    world.Step(frame);
    EXPECT_EQ(trace, (Lines{"first step", "step 1 at frame 2"}));
}

TEST_F(RoutineFixture, TimedWaitsUseScaledOrRealTime) {
    std::int64_t scaledDone = 0;
    std::int64_t realDone = 0;
    auto scaled = [&]() -> Routine {
        co_await engine::WaitForSeconds(1.0f);
        scaledDone = engine::Time::frameCount();
    };
    auto real = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime(1.0f);
        realDone = engine::Time::frameCount();
    };
    engine::Time::SetTimeScale(0.5f);
    runner.StartCoroutine(scaled());
    runner.StartCoroutine(real());
    // At half speed the scaled wait needs about 20 frames, so 25 leave room for rounding.
    StepFrames(25);
    // 1 s of real time is 10 frames of 0.1 s; 1 s of half-speed time is 20 (a few ulps either way).
    EXPECT_NEAR(static_cast<double>(realDone), 10.0, 1.0);
    EXPECT_NEAR(static_cast<double>(scaledDone), 20.0, 1.0);
}

// Timed waits end on their own frame whatever else waits, also those started between frames, from a routine's
// step or during the frame.
TEST_F(RoutineFixture, EachTimedWaitEndsOnItsOwnFrame) {
    Lines ends;
    const auto end = [&](const std::string& name) {
        ends.push_back(name + " " + std::to_string(engine::Time::frameCount()));
    };
    auto wait = [&](float seconds, std::string name) -> Routine {
        co_await engine::WaitForSeconds(seconds);
        end(name);
    };
    auto chain = [&]() -> Routine {
        // Due at 0.25 s, so it ends in frame 3, at 0.3 s. The second wait counts from there, not
        // from 0.25: it is due at 0.55 s and ends in frame 6.
        co_await engine::WaitForSeconds(0.25f);
        end("chain");
        // Started at 0.3 s and due at 0.35 s, so it ends in frame 4, although the routine starting
        // it is itself in the middle of a step.
        runner.StartCoroutine(wait(0.05f, "started by chain"));
        co_await engine::WaitForSeconds(0.25f);
        end("chain again");
    };
    world.onInput.AddListener([&] {
        if (engine::Time::frameCount() == 5) {
            // A wait of zero seconds still suspends: started in frame 5, it ends in frame 6.
            runner.StartCoroutine(wait(0.0f, "zero"));
        }
    });
    runner.StartCoroutine(wait(0.95f, "long"));
    runner.StartCoroutine(chain());
    StepFrames(2);
    // Started between frames at 0.2 s, so it is due at 0.35 s and ends in frame 4.
    runner.StartCoroutine(wait(0.15f, "short"));
    StepFrames(8);
    // Within a frame the ends follow the order in which the routines were started, not their due
    // times: "zero" is due at 0.5 s but comes after "chain again", due at 0.55 s.
    EXPECT_EQ(ends,
              (Lines{"chain 3", "short 4", "started by chain 4", "chain again 6", "zero 6", "long 10"}));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

// Waits on real time end on their own frames while scaled time stands still with a scaled wait pending,
// also one that a routine starts as its own wait ends.
TEST_F(RoutineFixture, RealtimeWaitsEndOnTheirOwnFramesWhileScaledTimeStandsStill) {
    Lines ends;
    const auto end = [&](const std::string& name) {
        ends.push_back(name + " " + std::to_string(engine::Time::frameCount()));
    };
    auto real = [&](float seconds, std::string name) -> Routine {
        co_await engine::WaitForSecondsRealtime(seconds);
        end(name);
    };
    auto scaled = [&](float seconds, std::string name) -> Routine {
        co_await engine::WaitForSeconds(seconds);
        end(name);
    };
    auto chain = [&]() -> Routine {
        co_await engine::WaitForSecondsRealtime(0.25f);
        end("chain");
        // Started at 0.3 s of real time and due at 0.45 s, like "long", so both end in frame 5,
        // the older one first.
        runner.StartCoroutine(real(0.15f, "started by chain"));
    };
    engine::Time::SetTimeScale(0.0f);
    runner.StartCoroutine(scaled(0.05f, "scaled"));
    runner.StartCoroutine(real(0.45f, "long"));
    runner.StartCoroutine(chain());
    StepFrames(6);
    // Scaled time hasn't moved for six frames. Frame 7 adds 0.1 s to it, which is enough for the
    // pending 0.05 s wait.
    engine::Time::SetTimeScale(1.0f);
    StepFrames(1);
    EXPECT_EQ(ends, (Lines{"chain 3", "long 5", "started by chain 5", "scaled 7"}));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ScaledWaitsStandStillWhileTimeIsStopped) {
    bool done = false;
    auto wait = [&]() -> Routine {
        co_await engine::WaitForSeconds(0.05f);
        done = true;
    };
    engine::Time::SetTimeScale(0.0f);
    runner.StartCoroutine(wait());
    // Ten frames are far more than 0.05 s would need at normal speed, so only the time scale can
    // be holding the routine back.
    StepFrames(10);
    EXPECT_FALSE(done);
    engine::Time::SetTimeScale(1.0f);
    StepFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineFixture, ConditionWaitsCheckAtOnceThenEveryFrame) {
    bool open = true;
    Lines steps;
    auto gate = [&]() -> Routine {
        // The condition already holds, so the routine passes without suspending and reaches the
        // closed gate while still inside StartCoroutine, at frame 0.
        co_await engine::WaitUntil([&] { return open; });
        steps.push_back("passed open gate at frame " + std::to_string(engine::Time::frameCount()));
        open = false;
        co_await engine::WaitUntil([&] { return open; });
        steps.push_back("passed closed gate at frame " + std::to_string(engine::Time::frameCount()));
        co_await engine::WaitWhile([&] { return open; });
        steps.push_back("left while-loop at frame " + std::to_string(engine::Time::frameCount()));
    };
    runner.StartCoroutine(gate());
    EXPECT_EQ(steps, (Lines{"passed open gate at frame 0"}));
    // The closed gate is checked in frames 1 and 2 and holds. Opening it between frames lets the
    // routine through in frame 3, where it goes straight on to the WaitWhile.
    StepFrames(2);
    open = true;
    StepFrames(1);
    // The input hook runs before conditions are checked, so closing the gate there ends the
    // WaitWhile in the same frame, 4.
    world.onInput.AddListener([&] { open = false; });
    StepFrames(1);
    EXPECT_EQ(steps, (Lines{"passed open gate at frame 0", "passed closed gate at frame 3",
                            "left while-loop at frame 4"}));
}

TEST_F(RoutineFixture, EndOfFrameWaitResumesAfterTheRenderHookOfTheSameFrame) {
    Lines order;
    world.onRender.AddListener([&] { order.push_back("render"); });
    auto endOfFrame = [&]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            // The second pass asks for the same point while that point is being handled in frame
            // 1. It must wait for frame 2 and not be resumed twice in one frame.
            co_await engine::WaitForEndOfFrame{};
            order.push_back("end of frame " + std::to_string(engine::Time::frameCount()));
        }
    };
    runner.StartCoroutine(endOfFrame());
    StepFrames(2);
    EXPECT_EQ(order, (Lines{"render", "end of frame 1", "render", "end of frame 2"}));
}

TEST_F(RoutineFixture, FixedUpdateWaitResumesAfterTheNextPhysicsStep) {
    // Frames end at 0.1, 0.2 and 0.3 s, so two of them pass without a physics step.
    engine::Time::SetFixedDeltaTime(0.25f);
    Lines order;
    world.onPhysicsStep.AddListener([&] { order.push_back("physics"); });
    auto afterPhysics = [&]() -> Routine {
        co_await engine::WaitForFixedUpdate{};
        order.push_back("after physics at frame " + std::to_string(engine::Time::frameCount()));
    };
    runner.StartCoroutine(afterPhysics());
    StepFrames(3); // the first fixed step falls in frame 3
    EXPECT_EQ(order, (Lines{"physics", "after physics at frame 3"}));
}

// Each point of the frame resumes exactly the routines waiting for it, also after other routines waiting for
// that point were stopped and when a nested routine does the waiting.
TEST_F(RoutineFixture, ARoutineMovingBetweenKindsOfWaitIsResumedAtEachPoint) {
    Lines order;
    const auto at = [&](const std::string& point) {
        order.push_back(point + " " + std::to_string(engine::Time::frameCount()));
    };
    auto inner = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        at("inner end of frame");
    };
    // Expected path: end of frame 1, physics in frame 2, next frame 3, the nested wait at the end
    // of frame 3, then physics again in frame 4. A wait filed under the wrong point would shift a
    // frame number or leave an entry out.
    auto cycle = [&]() -> Routine {
        co_await engine::WaitForEndOfFrame{};
        at("end of frame");
        co_await engine::WaitForFixedUpdate{};
        at("fixed");
        co_await engine::NextFrame{};
        at("next");
        co_await inner();
        co_await engine::WaitForFixedUpdate{};
        at("fixed");
    };
    auto waitOnly = [&](bool fixed) -> Routine {
        if (fixed) {
            co_await engine::WaitForFixedUpdate{};
        } else {
            co_await engine::WaitForEndOfFrame{};
        }
        at("stopped routine ran");
    };
    // Both are queued ahead of the cycling routine and stopped before any frame runs, so their
    // removal must not make the cycling one miss its turn.
    const engine::Coroutine stoppedEnd = runner.StartCoroutine(waitOnly(false));
    const engine::Coroutine stoppedFixed = runner.StartCoroutine(waitOnly(true));
    runner.StartCoroutine(cycle());
    runner.StopCoroutine(stoppedEnd);
    runner.StopCoroutine(stoppedFixed);
    StepFrames(5);
    EXPECT_EQ(order, (Lines{"end of frame 1", "fixed 2", "next 3", "inner end of frame 3", "fixed 4"}));
    EXPECT_EQ(world.RoutineCount(), 0u);
    // A new routine at a point that has been emptied before must still be resumed there, here in
    // frame 6.
    runner.StartCoroutine(waitOnly(false));
    StepFrames(1);
    EXPECT_EQ(order.back(), "stopped routine ran 6");
}

TEST_F(RoutineFixture, StopOneOrAllDestroysTheirFrames) {
    const engine::Coroutine first = runner.StartCoroutine(Steps(10));
    runner.StartCoroutine(Steps(10));
    runner.StartCoroutine(Steps(10));
    EXPECT_EQ(live, 3);
    runner.StopCoroutine(first);
    EXPECT_EQ(live, 2);
    runner.StopCoroutine(first); // stopping twice is harmless
    // An empty handle names no routine, so the two others must be left running.
    runner.StopCoroutine(engine::Coroutine{});
    StepFrames(1);
    runner.StopAllCoroutines();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, AStoppedConditionWaitReleasesWhatItsConditionHoldsAtOnceAndOnce) {
    GameObject& other = GameObject::Create("Other");
    // Captures nothing: both handles are by-value parameters, which the routine's frame owns, so
    // destroying the frame releases them. The condition stays false because the object lives and
    // the number is 0, so only a stop ends the wait.
    const auto wait = [](engine::Ref<GameObject> watched, std::shared_ptr<int> held) -> Routine {
        // Bound to a name: GCC 12 destroys the temporaries of a co_await expression twice when the routine
        // is destroyed there, which would release the captured handles twice.
        engine::WaitUntil released([watched, held] { return !watched || *held < 0; });
        co_await released;
    };
    auto held = std::make_shared<int>(0);
    const engine::Coroutine stopped = runner.StartCoroutine(wait(other, held));
    runner.StartCoroutine(wait(other, held));
    StepFrames(1);
    // Measures how many handles one routine holds, since that depends on how the wait stores its
    // condition. With 2 per routine the count would be 1 + 2 * 2 = 5, falling to 3 after one stop
    // and to 1 after both.
    const long perRoutine = (held.use_count() - 1) / 2;
    ASSERT_GT(perRoutine, 0);
    runner.StopCoroutine(stopped);
    EXPECT_EQ(held.use_count(), 1 + perRoutine) << "a stopped routine lets go of its condition at once";
    runner.StopAllCoroutines();
    EXPECT_EQ(held.use_count(), 1);
    // Also when the world ends while it waits.
    runner.StartCoroutine(wait(other, held));
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsItsRoutinesButDisablingTheScriptDoesNot) {
    runner.StartCoroutine(Steps(10));
    runner.SetEnabled(false);
    StepFrames(2);
    // The first step plus two frames: a disabled script's routine keeps running.
    EXPECT_EQ(trace.size(), 3u);
    runner.gameObject().SetActive(false);
    EXPECT_EQ(live, 0);
    // Activating the object again doesn't bring the routine back, so the trace stays at three
    // lines.
    runner.gameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(RoutineFixture, DestroyingTheObjectStopsItsRoutines) {
    runner.StartCoroutine(Steps(10));
    engine::Object::Destroy(&runner.gameObject());
    StepFrames(1);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectIsRefusedAndLogged) {
    vyrtest::LogCapture log;
    runner.gameObject().SetActive(false);
    // A refused routine is discarded before its first step: the trace stays empty, no Sentinel is
    // made and the handle tests false.
    const engine::Coroutine handle = runner.StartCoroutine(Steps(1));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Coroutine couldn't be started because the game object "
                                                     "'Runner' is inactive!"));
}

TEST_F(RoutineFixture, ANestedRoutineRunsToItsEndBeforeTheOuterOneGoesOn) {
    auto outer = [&]() -> Routine {
        trace.push_back("outer begins");
        // The nested routine's first step runs within the outer one's, and the outer one goes on
        // in the frame where the nested one ends, so nesting costs no extra frame.
        co_await Steps(2);
        trace.push_back("outer ends at frame " + std::to_string(engine::Time::frameCount()));
    };
    runner.StartCoroutine(outer());
    StepFrames(3);
    EXPECT_EQ(trace, (Lines{"outer begins", "first step", "step 1 at frame 1", "step 2 at frame 2",
                            "outer ends at frame 2"}));
}

TEST_F(RoutineFixture, StoppingTheOuterRoutineDestroysTheNestedOne) {
    auto outer = [&]() -> Routine {
        Sentinel sentinel(live);
        co_await Steps(5);
    };
    runner.StartCoroutine(outer());
    StepFrames(1);
    // One Sentinel for the outer frame and one for the nested frame, which goes when the outer one
    // is destroyed.
    EXPECT_EQ(live, 2);
    runner.StopAllCoroutines();
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineFixture, AnExceptionEndsOnlyItsRoutineAndIsLoggedOnce) {
    vyrtest::LogCapture log;
    auto failing = [&]() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto outer = [&]() -> Routine {
        // The failure of the nested routine also ends the one awaiting it, yet gives a single log
        // entry, tagged with the object's name. The unrelated Steps routine carries on.
        co_await failing();
        trace.push_back("never");
    };
    runner.StartCoroutine(outer());
    runner.StartCoroutine(Steps(2));
    StepFrames(3);
    EXPECT_EQ(log.Texts(engine::LogType::Error), (Lines{"routine broke (Runner)"}));
    EXPECT_EQ(trace, (Lines{"first step", "step 1 at frame 1", "step 2 at frame 2"}));
    EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineMayStopItselfOrDeactivateItsObjectMidStep) {
    auto selfStopping = [&]() -> Routine {
        Sentinel sentinel(live);
        co_await engine::NextFrame{};
        // A running routine can't have its frame destroyed under it. The stop takes effect at the
        // next wait, so the rest of this step runs and live drops only then.
        runner.StopAllCoroutines();
        trace.push_back("rest of the step still runs");
        co_await engine::NextFrame{};
        trace.push_back("never");
    };
    auto deactivating = [&]() -> Routine {
        Sentinel sentinel(live);
        co_await engine::NextFrame{};
        runner.gameObject().SetActive(false);
        co_await engine::NextFrame{};
        trace.push_back("never");
    };
    runner.StartCoroutine(selfStopping());
    StepFrames(2);
    EXPECT_EQ(live, 0);
    runner.StartCoroutine(deactivating());
    StepFrames(2);
    EXPECT_EQ(live, 0);
    EXPECT_EQ(trace, (Lines{"rest of the step still runs"}));
}

TEST_F(RoutineFixture, AConditionThatThrowsEndsItsRoutine) {
    vyrtest::LogCapture log;
    auto waiting = [&]() -> Routine {
        Sentinel sentinel(live);
        bool first = true;
        co_await engine::WaitUntil([&] {
            // The check made on starting returns false, so the exception comes from a later check
            // during a frame and not from StartCoroutine.
            if (first) {
                first = false;
                return false;
            }
            throw std::runtime_error("condition broke");
        });
    };
    runner.StartCoroutine(waiting());
    StepFrames(2);
    EXPECT_EQ(live, 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "condition broke"));
}

TEST_F(RoutineFixture, AStoredWaitCanBeAwaitedAgainAndAgain) {
    std::vector<std::int64_t> ticks;
    auto periodic = [&]() -> Routine {
        const engine::WaitForSeconds interval(0.25f);
        for (;;) {
            // Each await counts 0.25 s from the moment it begins: resumed at 0.3 s, the next is
            // due at 0.55 s and ends at 0.6 s. The period is therefore a steady three frames.
            // Awaiting leaves the stored wait unchanged, so it can be const.
            co_await interval;
            ticks.push_back(engine::Time::frameCount());
        }
    };
    runner.StartCoroutine(periodic());
    StepFrames(9);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{3, 6, 9}));
}

TEST_F(RoutineFixture, DestroyingTheScriptAloneStopsItsRoutinesAndTimedCalls) {
    int calls = 0;
    runner.RegisterInvokable("Count", [&] { ++calls; });
    runner.InvokeRepeating("Count", 0.0f, 0.1f);
    runner.StartCoroutine(Steps(10));
    // Taken before the script is destroyed, because the object must be reached afterwards without
    // going through the script.
    GameObject& object = runner.gameObject();
    engine::Object::Destroy(&runner);
    StepFrames(1);
    EXPECT_EQ(live, 0);
    // The script lasts through the frame in which Destroy was asked for, so the repeating call
    // fires once more and then stops.
    EXPECT_EQ(calls, 1);
    StepFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(object.IsAlive());
}

} // namespace
