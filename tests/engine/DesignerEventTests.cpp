/*
 * Checks in which order an event calls its listeners, how they are found and removed, and what
 * happens when the list changes or a listener throws during a raise. Most tests let the listeners
 * write lines into one shared list, so a single comparison covers who ran, with which value and in
 * what order.
 */
#include "engine/DesignerEvent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* lines;
    void OnValue(int value) { lines->push_back("member " + std::to_string(value)); }
    void Other(int value) { lines->push_back("other " + std::to_string(value)); }
};

TEST(DesignerEvent, SceneBoundListenersRunFirstAndSkipDestroyedTargets) {
    engine::World world;
    std::vector<std::string> lines;
    engine::DesignerEvent<int> event;
    // Added before the scene-bound listener but expected after it, so the order comes from the
    // kind of listener and not from the time it was added.
    event.AddListener([&](int v) { lines.push_back("runtime " + std::to_string(v)); });
    engine::GameObject& target = engine::GameObject::Create("Target");
    event.AddPersistentListener(target, "SetActive",
                                [&](int v) { lines.push_back("scene " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"scene 1", "runtime 1"}));
    EXPECT_EQ(event.GetPersistentMethodName(0), "SetActive");

    engine::Object::DestroyImmediate(&target);
    lines.clear();
    // This drops the runtime listener only. The scene-bound one stays in the count and is silent
    // in the next raise because its target is gone.
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(event.GetPersistentEventCount(), 1);
}

TEST(DesignerEvent, AMemberListenerIsFoundAgainByItsObjectAndMethod) {
    std::vector<std::string> lines;
    Listener a{&lines};
    Listener b{&lines};
    engine::DesignerEvent<int> event;
    event.AddListener(&a, &Listener::OnValue);
    event.AddListener(&b, &Listener::OnValue);
    event.AddListener(&a, &Listener::Other);
    EXPECT_TRUE(event.HasListener(engine::ListenerKey::Of(&a, &Listener::OnValue)));
    // Object and method must both match, so b's OnValue and a's Other stay. The "member 3" below
    // therefore comes from b.
    EXPECT_TRUE(event.RemoveListener(&a, &Listener::OnValue));
    EXPECT_FALSE(event.RemoveListener(&a, &Listener::OnValue));
    event.Invoke(3);
    EXPECT_EQ(lines, (std::vector<std::string>{"member 3", "other 3"}));
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST(DesignerEvent, AThrowingListenerIsLoggedAndTheOthersRun) {
    vyrtest::LogCapture log;
    int calls = 0;
    engine::DesignerEvent<> event;
    event.AddListener([] { throw std::runtime_error("broken visual"); });
    event.AddListener([&] { ++calls; });
    // A listener added while the event runs waits for the next time.
    event.AddListener([&] { event.AddListener([&] { ++calls; }); });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken visual"));
    // The first raise counted once and added a second counter. Now both count, which makes 1 + 2 =
    // 3, and the one added during this raise waits again.
    event.Invoke();
    EXPECT_EQ(calls, 3);
}

// A listener removed while the event runs (itself included) is skipped from then on, also by a raise inside
// that one, and leaves the list when the outer raise ends.
TEST(DesignerEvent, ListenersRemovedDuringARaiseAreSkippedAndLeaveWhenItEnds) {
    std::vector<std::string> lines;
    engine::DesignerEvent<int> event;
    engine::ListenerId a = 0;
    engine::ListenerId b = 0;
    // The ids are captured by reference, because a gets its value only after AddListener returns
    // and b later still. Copies would hold 0.
    a = event.AddListener([&](int v) {
        lines.push_back("a " + std::to_string(v));
        if (v == 1) {
            EXPECT_TRUE(event.RemoveListener(a));
            EXPECT_TRUE(event.RemoveListener(b));
            event.Invoke(2);
            EXPECT_EQ(event.ListenerCount(), 1u);
        }
    });
    b = event.AddListener([&](int v) { lines.push_back("b " + std::to_string(v)); });
    const engine::ListenerId c = event.AddListener([&](int v) { lines.push_back("c " + std::to_string(v)); });
    event.Invoke(1);
    // The inner raise reaches only c with 2. The outer one then goes on past the removed b and
    // calls c with 1.
    EXPECT_EQ(lines, (std::vector<std::string>{"a 1", "c 2", "c 1"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_TRUE(event.MayReachListeners());
    EXPECT_TRUE(event.RemoveListener(c));
    EXPECT_FALSE(event.MayReachListeners());
    lines.clear();
    event.Invoke(3);
    EXPECT_TRUE(lines.empty());
}

} // namespace
