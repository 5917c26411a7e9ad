/*
 * Checks a handle that refers to a controller and also keeps a pointer to one of its base classes,
 * the context. It is read through context, get and live while the controller exists, after it is
 * destroyed, and after the handle is changed through its own base class.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "game/ControllerRef.h"

#include <gtest/gtest.h>

namespace {

class Answers {
public:
    Answers() = default;
    Answers(const Answers&) = default;
    Answers& operator=(const Answers&) = default;
    virtual ~Answers() = default;
    virtual int Answer() const = 0;
};

// The context is a second base, so it sits at an offset from the controller.
class Controller : public engine::MonoBehaviour, public Answers {
public:
    int Answer() const override { return answer; }
    int answer = 42;
};

using Handle = vyr::ControllerRef<Controller, Answers>;

TEST(ControllerRef, KeepsTheContextOfTheControllerItWasGiven) {
    engine::World world;
    Controller& controller = engine::GameObject::Create("Controller").AddComponent<Controller>();
    // Building from a reference, a pointer or a Ref must end with the same context.
    const Handle handles[] = {Handle(controller), Handle(&controller),
                              Handle(engine::Ref<Controller>(controller))};
    for (const Handle& handle : handles) {
        ASSERT_NE(handle.context(), nullptr);
        EXPECT_EQ(handle.context()->Answer(), 42);
        EXPECT_EQ(handle.get(), &controller);
        EXPECT_EQ(handle.live(), &controller);
        EXPECT_TRUE(handle == &controller);
    }
    Handle copy;
    // Assigning one handle to another carries the context along. The cast in the check applies the
    // base offset, so the two addresses can be compared.
    copy = handles[0];
    EXPECT_EQ(copy.context(), static_cast<Answers*>(&controller));
}

TEST(ControllerRef, ReadsNullWithoutAControllerAndOnceItIsGone) {
    engine::World world;
    Handle empty;
    EXPECT_EQ(empty.context(), nullptr);
    EXPECT_EQ(empty.live(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_EQ(Handle(nullptr).context(), nullptr);

    engine::GameObject& object = engine::GameObject::Create("Doomed");
    Handle handle = object.AddComponent<Controller>();
    engine::Ref<Controller> plain = handle;
    engine::Object::Destroy(&object);
    // The null checks come after this step, so they say nothing about the time between Destroy and
    // the step.
    world.Step(1.0f / 60);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.context(), nullptr);
    EXPECT_EQ(handle.live(), nullptr);
    EXPECT_EQ(plain.get(), nullptr);
    // Calling through the handle now throws, while the accessors above just read null.
    EXPECT_THROW(handle->Answer(), engine::MissingReferenceException);

    handle.reset();
    EXPECT_EQ(handle.context(), nullptr);
    EXPECT_EQ(handle.live(), nullptr);
}

// A handle re-pointed as a plain Ref has no context; live() says the same, so code that asks the controller
// directly answers as code that asks the context.
TEST(ControllerRef, LiveIsSetExactlyWhileTheContextIs) {
    engine::World world;
    Controller& first = engine::GameObject::Create("First").AddComponent<Controller>();
    Controller& second = engine::GameObject::Create("Second").AddComponent<Controller>();
    Handle handle = first;
    // The cast selects the assignment of Ref, which moves the object pointer to second but sets no
    // matching context. So get answers second while context and live read null.
    static_cast<engine::Ref<Controller>&>(handle) = second;
    EXPECT_EQ(handle.get(), &second);
    EXPECT_EQ(handle.context(), nullptr);
    EXPECT_EQ(handle.live(), nullptr);
}

} // namespace
