/*
 * Exercises the life of game objects and their components in a running world: searching,
 * destroying, handles and copying from templates. Objects are created without naming a world, so a
 * test makes its World first and then builds objects in it. Destruction is mostly observed through
 * Ref handles, which read null once the object is gone, while raw references are kept only for
 * identity checks on live objects. World::Step is what carries out pending destroys, so checks
 * placed before and after a step tell a requested destroy from a finished one. Builders and probe
 * hooks record what existed at the moment they ran.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ScriptProbe.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

class Marker : public engine::MonoBehaviour {
public:
    // The default argument lets SpecialMarker, which declares no constructor, be created without
    // arguments.
    explicit Marker(int initial = 0) : value(initial) {}
    int value;
};

// Shares only MonoBehaviour with Marker, so a search for one must never answer with the other.
class OtherMarker : public engine::MonoBehaviour {};

class SpecialMarker final : public Marker {};

TEST(GameObject, StartsActiveUntaggedWithExactlyOneTransform) {
    engine::World world;
    GameObject& object = GameObject::Create("Box");
    EXPECT_EQ(object.Name(), "Box");
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_EQ(object.tag(), "Untagged");
    EXPECT_EQ(object.layer(), 0);
    ASSERT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
    EXPECT_EQ(object.transform().Name(), "Box");
}

TEST(GameObject, FindsComponentsOnItselfAndInChildren) {
    engine::World world;
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root.transform());
    GameObject& grandchild = GameObject::Create("Grandchild", &child.transform());
    Marker& onChild = child.AddComponent<Marker>(1);
    Marker& onGrandchild = grandchild.AddComponent<Marker>(2);

    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onChild);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onChild, &onGrandchild}));
    // Asking a component searches the object it sits on, here the child, which holds a Marker and
    // no OtherMarker.
    EXPECT_EQ(onChild.GetComponent<OtherMarker>(), nullptr);

    child.SetActive(false);
    // With the child inactive its whole branch is left out, including the grandchild, whose own
    // active flag was not touched. Passing true searches inactive objects as well.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &onChild);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

// Each component remembers its last cast: asking again, asking for another class in between, or asking
// another object's components must give what a fresh dynamic_cast gives.
TEST(GameObject, SearchesForAClassAnswerAsAFreshCastWouldWhateverWasAskedBefore) {
    engine::World world;
    GameObject& plain = GameObject::Create("Plain");
    GameObject& special = GameObject::Create("Special");
    Marker& marker = plain.AddComponent<Marker>(1);
    OtherMarker& other = plain.AddComponent<OtherMarker>();
    SpecialMarker& specialMarker = special.AddComponent<SpecialMarker>();

    // Repeating the questions makes the later rounds start from whatever the round before left
    // remembered, misses included.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(plain.GetComponent<Marker>(), &marker);
        EXPECT_EQ(plain.GetComponent<OtherMarker>(), &other);
        EXPECT_EQ(plain.GetComponent<SpecialMarker>(), nullptr);
        // A const-qualified class is still the same class and must find the same component.
        EXPECT_EQ(plain.GetComponent<const Marker>(), &marker);
        // The component's exact type is SpecialMarker, so comparing types for equality would miss
        // it; the search has to accept derived classes.
        EXPECT_EQ(special.GetComponent<Marker>(), &specialMarker);
        EXPECT_EQ(special.GetComponent<SpecialMarker>(), &specialMarker);
        EXPECT_EQ(special.GetComponent<OtherMarker>(), nullptr);
        EXPECT_EQ(plain.GetComponents<engine::MonoBehaviour>(),
                  (std::vector<engine::MonoBehaviour*>{&marker, &other}));
    }
    // A component added later is found by a search that answered "none" before.
    OtherMarker& late = special.AddComponent<OtherMarker>();
    EXPECT_EQ(special.GetComponent<OtherMarker>(), &late);
}

// Not derived from Component, so it can be reached only by a cross-cast that looks at the
// component's complete type.
struct Pokeable {
    virtual ~Pokeable() = default;
    virtual int Poke() = 0;
};

// Fills the table for one component. When the cast fails nothing is written, and the table is
// expected to stay at zero bits and a null entry.
void FindPokeable(engine::Component& component, engine::Component::HandlerTable& table) {
    if (Pokeable* pokeable = dynamic_cast<Pokeable*>(&component)) {
        table.bits = 1;
        // The pointer is converted to void* from Pokeable*, not from Component*. With two bases
        // the interface part can lie at another address than the component, and readers cast the
        // void* straight back to Pokeable*.
        table.at[0] = static_cast<void*>(pokeable);
    }
}

// Writes down what its table says while it is torn down, when only this base part is left.
class PokeBase : public engine::MonoBehaviour {
public:
    explicit PokeBase(std::vector<std::uint16_t>& seen) : seen_(seen) {}
    // While this destructor runs the object's dynamic type is PokeBase, because the derived part
    // is already gone. A fresh cast to Pokeable therefore fails and gives 0 bits, whereas a table
    // kept from earlier would still say 1 and point into the destroyed part.
    ~PokeBase() override { seen_.push_back(Handlers(FindPokeable).bits); }

private:
    std::vector<std::uint16_t>& seen_;
};

class PokeTarget final : public PokeBase, public Pokeable {
public:
    using PokeBase::PokeBase;
    int Poke() override { return 7; }
};

// The handler table holds the component seen as the interface, and never outlives the part it points into.
TEST(GameObject, AHandlerTableHoldsTheInterfaceAndIsFoundAgainWhileABaseIsTornDown) {
    engine::World world;
    GameObject& object = GameObject::Create("Target");
    std::vector<std::uint16_t> seen;
    PokeTarget& target = object.AddComponent<PokeTarget>(seen);
    Marker& plain = object.AddComponent<Marker>(1);

    // The second round asks again after the first has filled the table, and after another
    // component was asked with the same function.
    for (int round = 0; round < 2; ++round) {
        const engine::Component::HandlerTable& table = target.Handlers(FindPokeable);
        ASSERT_EQ(table.bits, 1);
        // Both sides go through Pokeable* before becoming void*; casting the target directly could
        // give a different address.
        EXPECT_EQ(table.at[0], static_cast<void*>(static_cast<Pokeable*>(&target)));
        EXPECT_EQ(static_cast<Pokeable*>(table.at[0])->Poke(), 7);
        EXPECT_EQ(plain.Handlers(FindPokeable).bits, 0);
        EXPECT_EQ(plain.Handlers(FindPokeable).at[0], nullptr);
    }
    // Runs the destructor now, while the vector it writes to is still alive.
    engine::Object::DestroyImmediate(&target);
    // The braces make a vector holding one element of value 0, not an empty one, so this also
    // proves that the teardown was recorded exactly once.
    EXPECT_EQ(seen, std::vector<std::uint16_t>{0}) << "the finished type's table was kept";
}

TEST(GameObject, RefReadsNullOnlyOnceTheDestroyTakesEffect) {
    engine::World world;
    GameObject& object = GameObject::Create("Doomed");
    Marker& marker = object.AddComponent<Marker>();
    Ref<GameObject> objectRef = object;
    Ref<Marker> markerRef = marker;
    // Converted from another handle rather than from the object, to show that a handle to a base
    // class follows the same life.
    Ref<engine::MonoBehaviour> baseRef = markerRef;

    engine::Object::Destroy(&object);
    // Destroy has only made the request, so both handles still read their objects.
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(markerRef != nullptr);

    // The step carries out the destroy. The marker goes with its object although only the object
    // was named.
    world.Step(1.0f / 60);
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(markerRef == nullptr);
    EXPECT_EQ(baseRef.get(), nullptr);
    // Going through a dead handle throws instead of dereferencing a null pointer.
    EXPECT_THROW(objectRef->Name(), engine::MissingReferenceException);
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

// A handle has a life only together with an object: every way of making, copying, moving, converting
// and clearing one reads either its live object or null.
TEST(GameObject, RefIsEitherItsLiveObjectOrNullHoweverItWasMade) {
    engine::World world;
    GameObject& object = GameObject::Create("Kept");
    Marker& marker = object.AddComponent<Marker>();
    // A typed null pointer, unlike the literal nullptr, selects the constructor that takes a
    // Marker*, so both ways of making an empty handle are covered below.
    Marker* none = nullptr;
    Ref<Marker> live = marker;
    Ref<Marker> copied = live;
    Ref<Marker> moved = std::move(copied);
    Ref<engine::MonoBehaviour> converted = moved;
    // Converting to a base class must keep null as null.
    Ref<engine::MonoBehaviour> convertedNull = Ref<Marker>(none);
    Ref<Marker> cleared = marker;
    cleared.reset();
    Ref<Marker> assigned;
    assigned = live;
    EXPECT_EQ(live.get(), &marker);
    EXPECT_EQ(copied.get(), nullptr) << "moved from";
    EXPECT_EQ(moved.get(), &marker);
    EXPECT_EQ(converted.get(), &marker);
    EXPECT_EQ(assigned.get(), &marker);
    // The braced list holds copies, so the last entry also checks that copying a cleared handle
    // gives an empty one.
    for (const Ref<Marker>& empty : {Ref<Marker>(), Ref<Marker>(nullptr), Ref<Marker>(none), cleared}) {
        EXPECT_EQ(empty.get(), nullptr);
        EXPECT_FALSE(empty);
        EXPECT_THROW(*empty, engine::MissingReferenceException);
    }
    EXPECT_EQ(convertedNull.get(), nullptr);
    engine::Object::Destroy(&object);
    world.Step(1.0f / 60);
    // These copies are made after the destroy: copying a handle whose object is gone must not
    // bring it back to life.
    for (const Ref<Marker>& gone : {live, moved, assigned}) {
        EXPECT_EQ(gone.get(), nullptr);
    }
    EXPECT_EQ(converted.get(), nullptr);
}

TEST(GameObject, DelayedDestroyWaitsForScaledTime) {
    engine::World world;
    Ref<GameObject> object = GameObject::Create("Later");
    engine::Object::Destroy(object, 0.5f);
    // 29 steps of 1/60 s make about 0.483 s, just short of the 0.5 s delay.
    for (int i = 0; i < 29; ++i) {
        world.Step(1.0f / 60);
    }
    EXPECT_TRUE(object);
    // Thirty steps make 0.5 s only up to float rounding, so one more is taken, to about 0.517 s,
    // before the object must be gone.
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_FALSE(object);
}

TEST(GameObject, DestroyingAComponentKeepsTheObject) {
    engine::World world;
    GameObject& object = GameObject::Create("Holder");
    Ref<Marker> marker = object.AddComponent<Marker>();
    engine::Object::Destroy(marker);
    world.Step(0.016f);
    EXPECT_FALSE(marker);
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    // What remains is the Transform that every object starts with.
    EXPECT_EQ(object.ComponentCount(), 1u);
}

TEST(GameObject, TransformCannotBeDestroyedOnItsOwn) {
    vyrtest::LogCapture log;
    engine::World world;
    GameObject& object = GameObject::Create("Holder");
    engine::Object::Destroy(&object.transform());
    // A refusal has to hold past the end of a frame, since a destroy that was merely put off would
    // show only after the step.
    world.Step(0.016f);
    EXPECT_TRUE(object.IsAlive());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "transform cannot be destroyed"));
}

TEST(GameObject, DestroyImmediateTakesEffectAtOnceOutsideTheFrame) {
    engine::World world;
    GameObject& parent = GameObject::Create("Parent");
    Ref<GameObject> child = GameObject::Create("Child", &parent.transform());
    Ref<GameObject> parentRef = parent;
    engine::Object::DestroyImmediate(&parent);
    EXPECT_FALSE(parentRef);
    // The child goes with its parent, and no step has been run.
    EXPECT_FALSE(child);
    EXPECT_EQ(world.GameObjectCount(), 0u);
}

TEST(GameObject, DestroyImmediateInsideAnUpdateWaitsForTheEndOfTheFrame) {
    vyrtest::Journal journal;
    engine::World world;
    Ref<GameObject> victim = GameObject::Create("Victim");
    GameObject& killer = GameObject::Create("Killer");
    auto& probe = killer.AddComponent<vyrtest::Probe>(journal, "killer");
    bool aliveRightAfter = false;
    probe.onUpdate = [&] {
        engine::Object::DestroyImmediate(victim.get());
        // Read inside the update, because after the step the handle is null whether the destroy
        // was delayed or not.
        aliveRightAfter = static_cast<bool>(victim);
    };
    world.Step(0.016f);
    EXPECT_TRUE(aliveRightAfter);
    EXPECT_FALSE(victim);
}

TEST(GameObject, InstantiateBuildsTheTemplateAndWakesTheCopyOnceItIsWhole) {
    vyrtest::Journal journal;
    engine::World world;
    bool childExistedAtAwake = false;
    // The builder fills in the root it is given; Instantiate runs it and wakes the copy
    // afterwards.
    engine::Prefab prefab{"Creep", [&](GameObject& root) {
                              auto& probe = root.AddComponent<vyrtest::Probe>(journal, "root");
                              // The hook is set after AddComponent has returned, and "Body" is
                              // created later still. Had Awake run inside AddComponent, the hook
                              // would have been missed and the flag would stay false.
                              probe.onAwake = [&root, &childExistedAtAwake] {
                                  childExistedAtAwake = root.transform().Find("Body") != nullptr;
                              };
                              GameObject::Create("Body", &root.transform()).AddComponent<Marker>(7);
                          }};
    GameObject& copy = engine::Object::Instantiate(prefab);
    EXPECT_EQ(copy.Name(), "Creep(Clone)");
    EXPECT_TRUE(childExistedAtAwake);
    // No frame has been stepped: both calls come from Instantiate itself, in this order.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"root.Awake", "root.OnEnable"}));
    ASSERT_NE(copy.transform().Find("Body"), nullptr);
    EXPECT_EQ(copy.GetComponentInChildren<Marker>()->value, 7);
}

TEST(GameObject, CopyOfACopyRebuildsTheTemplateWithTheOriginalsPlacement) {
    engine::World world;
    engine::Prefab prefab{"Tower", [](GameObject& root) { root.AddComponent<Marker>(3); }};
    GameObject& parent = GameObject::Create("Board");
    GameObject& first = engine::Object::Instantiate(prefab);
    // These changes are made to the first copy only, not to the template, so finding them on the
    // second shows that they were carried over from the object being copied.
    first.transform().SetLocalPosition({1, 2, 0});
    first.SetTag("Tower");
    first.SetActive(false);

    GameObject* second = engine::Object::Instantiate(first, &parent.transform());
    ASSERT_NE(second, nullptr);
    // Each copy appends "(Clone)" to the name of what it was copied from: "Tower", "Tower(Clone)",
    // "Tower(Clone)(Clone)".
    EXPECT_EQ(second->Name(), "Tower(Clone)(Clone)");
    EXPECT_EQ(second->tag(), "Tower");
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->transform().parent(), &parent.transform());
    // The local position is kept as it was, now relative to the new parent.
    EXPECT_EQ(second->transform().localPosition(), engine::Vector3(1, 2, 0));

    // Copying a component copies the object it sits on and returns the matching component of the
    // new object.
    Marker* marker = engine::Object::Instantiate(*first.GetComponent<Marker>());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->value, 3);
    EXPECT_NE(&marker->gameObject(), &first);
    // Each copy's components reach their own object's transform.
    EXPECT_EQ(&first.GetComponent<Marker>()->transform(), &first.transform());
    EXPECT_EQ(&second->GetComponent<Marker>()->transform(), &second->transform());
    EXPECT_EQ(&marker->transform(), &marker->gameObject().transform());
}

TEST(GameObject, ObjectsNotMadeFromATemplateCannotBeCopied) {
    vyrtest::LogCapture log;
    engine::World world;
    GameObject& plain = GameObject::Create("Plain");
    // An object from Create has no builder to run again, so the copy is refused with null and a
    // logged error, not an exception.
    EXPECT_EQ(engine::Object::Instantiate(plain), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "was not made from a template"));
}

TEST(GameObject, ATemplateThatThrowsIsLoggedAndTheCopyStays) {
    vyrtest::LogCapture log;
    engine::World world;
    engine::Prefab prefab{"Broken", [](GameObject&) { throw std::runtime_error("bad template"); }};
    GameObject& copy = engine::Object::Instantiate(prefab);
    // Instantiate returns a reference, so even after the builder failed there has to be a live
    // object behind it.
    EXPECT_TRUE(copy.IsAlive());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "bad template"));
}

} // namespace
