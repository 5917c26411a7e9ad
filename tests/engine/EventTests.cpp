/*
 * Checks what raising an event does when its listeners change the list, throw, or raise the same
 * event again. Listeners append text to a shared vector or bump a counter, so one comparison shows
 * both who ran and in what order. The lambdas capture locals by reference, which means those
 * locals have to outlive the raises.
 */
#include "engine/Event.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(Event, ListenersChangedWhileRaisingTakeEffectFromTheNextRaise) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first listener, which captures it by reference: the real id is filled in
    // below, before the first raise reads it.
    engine::ListenerId second = 0;
    event.AddListener([&](int value) {
        calls.push_back("first " + std::to_string(value));
        event.RemoveListener(second);
        // The second raise adds one more listener here, but "added 2" appears once, because only
        // the one added by the first raise is in that round.
        event.AddListener([&](int v) { calls.push_back("added " + std::to_string(v)); });
    });
    second = event.AddListener([&](int value) { calls.push_back("second " + std::to_string(value)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added 2"}));
}

TEST(Event, AThrowingListenerIsLoggedAndTheOthersRun) {
    vyrtest::LogCapture log;
    engine::Event<> event;
    int calls = 0;
    event.AddListener([] { throw std::runtime_error("listener broke"); });
    event.AddListener([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Texts(engine::LogType::Error), (std::vector<std::string>{"listener broke"}));
}

TEST(Event, RemoveAllListenersLeavesNone) {
    engine::Event<> event;
    int calls = 0;
    event.AddListener([&] { ++calls; });
    event.AddListener([&] { ++calls; });
    EXPECT_EQ(event.ListenerCount(), 2u);
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

// A listener removed by a raise inside a raise is not called again by the outer one, and the listeners
// added meanwhile come from the next raise on, in the order they were added.
TEST(Event, ListenersRemovedInANestedRaiseAreSkippedByTheOuterOne) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::ListenerId last = 0;
    event.AddListener([&](int depth) {
        calls.push_back("outer " + std::to_string(depth));
        if (depth == 0) {
            event.Invoke(1);
            event.AddListener([&](int d) { calls.push_back("added " + std::to_string(d)); });
        }
    });
    event.AddListener([&](int depth) {
        calls.push_back("remover " + std::to_string(depth));
        if (depth == 1) {
            event.RemoveListener(last);
        }
    });
    last = event.AddListener([&](int depth) { calls.push_back("last " + std::to_string(depth)); });
    event.Invoke(0);
    // The nested raise reaches "remover 1", which removes the last listener before its turn; the
    // outer raise then resumes with "remover 0" and skips it too.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 0", "outer 1", "remover 1", "remover 0"}));
    // The outer, the remover and the one added after the nested raise.
    EXPECT_EQ(event.ListenerCount(), 3u);
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer 2", "remover 2", "added 2"}));
    EXPECT_FALSE(event.RemoveListener(last));
}

} // namespace
