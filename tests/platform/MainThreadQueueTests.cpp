/*
 * Closures are posted to a queue, from the test's own thread or from workers, and the tests check
 * when they run: inside World::Step once the queue is attached to a world, or in a direct Drain
 * call. Posting only stores a closure, so nothing it captures changes until a drain. The closures
 * hold references to test locals, which therefore have to outlive the drain that runs them.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/World.h"
#include "platform/MainThreadQueue.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

class Watcher : public engine::MonoBehaviour {
public:
    explicit Watcher(std::vector<std::string>& trace) : trace_(trace) {}

protected:
    void Start() override { trace_.push_back("Start"); }
    void Update() override { trace_.push_back("Update"); }

private:
    std::vector<std::string>& trace_;
};

TEST(MainThreadQueue, CompletionsFromAnotherThreadRunOnTheMainThreadBeforeTheUpdates) {
    std::vector<std::string> trace;
    engine::World world;
    platform::MainThreadQueue queue;
    queue.AttachTo(world);
    engine::GameObject::Create("Watcher").AddComponent<Watcher>(trace);
    const std::thread::id mainThread = std::this_thread::get_id();
    bool ranOnMainThread = false;

    std::thread service([&] {
        for (int i = 0; i < 100; ++i) {
            // The index is captured by value because the closure runs after the loop has ended.
            // Each closure overwrites ranOnMainThread, so the flag reports the last one to run.
            queue.Post([&trace, &ranOnMainThread, mainThread, i] {
                ranOnMainThread = std::this_thread::get_id() == mainThread;
                if (i == 0 || i == 99) {
                    trace.push_back("completion " + std::to_string(i));
                }
            });
        }
    });
    // Joining before the step makes the pending count exactly 100 and puts all the completions
    // into one frame.
    service.join();
    EXPECT_EQ(queue.PendingCount(), 100u);
    world.Step(0.016f);
    EXPECT_TRUE(ranOnMainThread);
    EXPECT_EQ(trace, (std::vector<std::string>{"Start", "completion 0", "completion 99", "Update"}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(MainThreadQueue, ATaskPostedWhileDrainingRunsNextFrame) {
    engine::World world;
    platform::MainThreadQueue queue;
    queue.AttachTo(world);
    std::vector<std::int64_t> frames;
    queue.Post([&] {
        frames.push_back(1);
        // The inner post happens during the first step's drain, so {1} after that step shows that
        // a drain leaves newly added tasks for the next one.
        queue.Post([&] { frames.push_back(2); });
    });
    world.Step(0.016f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1}));
    world.Step(0.016f);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}

TEST(MainThreadQueue, AThrowingTaskIsLoggedAndTheRestRun) {
    vyrtest::LogCapture log;
    platform::MainThreadQueue queue;
    int ran = 0;
    queue.Post([] { throw std::runtime_error("completion failed"); });
    queue.Post([&] { ++ran; });
    queue.Drain();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "completion failed"));
}

TEST(MainThreadQueue, PostsFromManyThreadsAreAllRunOnce) {
    platform::MainThreadQueue queue;
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // The counter can be a plain int because workers only post; the increments happen
                // in Drain, which this thread alone calls.
                queue.Post([&] { ++ran; });
            }
        });
    }
    for (int round = 0; round < 50; ++round) {
        queue.Drain();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // The 50 rounds overlap with the posting and may leave tasks behind. After the joins no more
    // can arrive, so this drain brings the total to 8 * 500 = 4000.
    queue.Drain();
    EXPECT_EQ(ran, 4000);
}

TEST(MainThreadQueue, ADetachedQueueIsNoLongerDrainedByTheFrame) {
    engine::World world;
    platform::MainThreadQueue queue;
    queue.AttachTo(world);
    queue.Detach();
    int ran = 0;
    queue.Post([&] { ++ran; });
    world.Step(0.016f);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(world.onMainThreadQueue.ListenerCount(), 0u);
}

} // namespace
