/*
 * Checks that pointer events sent to an EventSystem show up in the static Input queries once the
 * world has stepped. One press is followed through four steps, and after each step the held, down
 * and up states are compared; a press by a second pointer must leave them all false.
 */
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

TEST(InputTest, ThePrimaryPointerIsHeldFromItsPressToItsReleaseAndEachEdgeLastsOneFrame) {
    // Input's state is static and not tied to this world, so it is reset here and again at the
    // end.
    engine::Input::Reset();
    engine::World world;
    auto& events = world.CreateGameObject("Events").AddComponent<engine::EventSystem>();
    struct Frame {
        const char* what;
        bool held;
        bool down;
        bool up;
    };
    const auto check = [](const Frame& f) {
        EXPECT_EQ(engine::Input::GetMouseButton(0), f.held) << f.what;
        EXPECT_EQ(engine::Input::GetMouseButtonDown(0), f.down) << f.what;
        EXPECT_EQ(engine::Input::GetMouseButtonUp(0), f.up) << f.what;
        EXPECT_FALSE(engine::Input::GetMouseButton(1)) << f.what;
    };
    events.Press(engine::Vector2{10.0f, 20.0f});
    world.Step(0.1f);
    check({"pressed", true, true, false});
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(10.0f, 20.0f, 0.0f));
    events.MoveTo(engine::Vector2{30.0f, 40.0f});
    world.Step(0.1f);
    check({"held", true, false, false});
    EXPECT_EQ(engine::Input::mousePosition(), engine::Vector3(30.0f, 40.0f, 0.0f));
    events.Release();
    world.Step(0.1f);
    check({"released", false, false, true});
    world.Step(0.1f);
    check({"after", false, false, false});
    // Pointer 1 is not the primary one.
    events.Press(engine::Vector2{1.0f, 1.0f}, 1);
    world.Step(0.1f);
    check({"a second finger", false, false, false});
    engine::Input::Reset();
}

} // namespace
