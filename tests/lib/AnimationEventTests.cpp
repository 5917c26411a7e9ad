/*
 * Checks that handlers called by name, as a clip would call them, raise the matching events for
 * listeners. The listeners append to one string, so it records both which events fired and in what
 * order.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/AnimationEvent.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(AnimationEventTest, ClipEventsReachTheDesignerEvents) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("Popup");
    auto& events = object.AddComponent<vyr::AnimationEvent>();
    std::string fired;
    events.eventA.AddListener([&fired] { fired += "A"; });
    events.eventD.AddListener([&fired] { fired += "D"; });
    // Noting the active state inside the listener proves that onClose fires before Close hides the
    // object.
    events.onClose.AddListener(
        [&fired, &object] { fired += object.activeSelf() ? "close-shown" : "close-hidden"; });
    EXPECT_TRUE(events.CallInvokable("EventA"));
    EXPECT_TRUE(events.CallInvokable("EventD"));
    EXPECT_TRUE(events.CallInvokable("Close"));
    EXPECT_EQ(fired, "ADclose-shown");
    EXPECT_FALSE(object.activeSelf());
}

} // namespace
