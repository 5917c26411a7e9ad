/*
 * Exercises the static helpers for showing, destroying, parenting, finding and turning objects.
 * Each test builds a small hierarchy in its own world, calls the helpers and reads the state back
 * from the objects. Two small components write into a vector owned by the test, which makes the
 * order of destruction and notification visible. Null arguments are tried as well, since the
 * helpers are expected to pass over them.
 */
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/World.h"
#include "lib/UtilityExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using vyr::UtilityExtensions;

class Marker : public engine::MonoBehaviour {};

class ChildrenListener : public engine::MonoBehaviour {
public:
    // Registers the callback under the name that DestroyChildren invokes, so the string must match
    // exactly. The lambda writes into the caller's vector and reads the object's name at the time
    // of the call.
    explicit ChildrenListener(std::vector<std::string>& lines) {
        RegisterInvokable("OnChildrenDestroyed", [&lines, this] { lines.push_back(Name() + " heard"); });
    }
};

class DestroyLog : public engine::MonoBehaviour {
public:
    explicit DestroyLog(std::vector<std::string>& lines) : lines_(lines) {}

protected:
    // Runs when the object is destroyed, which is how the test sees the order in which the
    // children go.
    void OnDisable() override { lines_.push_back(Name() + " off"); }

private:
    std::vector<std::string>& lines_;
};

TEST(UtilityExtensions, ShowingAndHidingLeaveMissingObjectsAlone) {
    engine::World world;
    GameObject& parent = GameObject::Create("Parent");
    auto& marker = GameObject::Create("Child", &parent.transform()).AddComponent<Marker>();
    UtilityExtensions::Hide(&parent);
    // The marker's own object is still switched on, but its parent is not. IsVisible takes the
    // ancestors into account, IsVisibleLocal only the object's own flag.
    EXPECT_FALSE(UtilityExtensions::IsVisible(&marker));
    EXPECT_TRUE(UtilityExtensions::IsVisibleLocal(&marker));
    UtilityExtensions::Show(&parent);
    // Show with false hides, so one call can follow a condition.
    UtilityExtensions::Show(&marker, false);
    EXPECT_FALSE(marker.gameObject().activeSelf());

    // The casts choose between the GameObject and Component overloads, which a bare nullptr would
    // leave open.
    UtilityExtensions::Show(static_cast<GameObject*>(nullptr));
    UtilityExtensions::Hide(static_cast<engine::Component*>(nullptr));
    UtilityExtensions::Hide(engine::Ref<Marker>());
    EXPECT_FALSE(UtilityExtensions::IsVisible(nullptr));
}

TEST(UtilityExtensions, DestroyChildrenGoesFromTheLastAndTellsTheAncestorsOnce) {
    engine::World world;
    std::vector<std::string> lines;
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<ChildrenListener>(lines);
    GameObject& list = GameObject::Create("List", &root.transform());
    list.AddComponent<ChildrenListener>(lines);
    for (const char* name : {"A", "B", "C"}) {
        GameObject::Create(name, &list.transform()).AddComponent<DestroyLog>(lines);
    }
    UtilityExtensions::DestroyChildren(&list.transform(), false);
    // Every child reports before any listener does, and the notice then climbs from the list
    // itself to the root. All of this happens inside the call, before the world steps.
    EXPECT_EQ(lines, (std::vector<std::string>{"C off", "B off", "A off", "List heard", "Root heard"}));
    // The child count is read after a step, which gives the world a frame to finish the
    // destruction.
    world.Step(0.1f);
    EXPECT_EQ(list.transform().childCount(), 0);

    vyrtest::LogCapture log;
    UtilityExtensions::DestroyChildren(nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a plain log line writes nothing";
}

TEST(UtilityExtensions, SetParentPutsTheOwnObjectOnTheLayerAndResetsThePlacement) {
    engine::World world;
    GameObject& holder = GameObject::Create("Holder");
    holder.transform().SetPosition({5.0f, 0.0f, 0.0f});
    GameObject& item = GameObject::Create("Item");
    GameObject& inner = GameObject::Create("Inner", &item.transform());
    item.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    UtilityExtensions::SetParent(item, &holder.transform(), 9, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(item.transform().parent(), &holder.transform());
    EXPECT_EQ(item.layer(), 9);
    // Only the item moves to layer 9; its child keeps layer 0. Code that needs the whole subtree
    // on a layer can't rely on this call.
    EXPECT_EQ(inner.layer(), 0);
    // The position is local to the new parent, so the holder's own offset of 5 does not enter it.
    // The scale of 2 is reset to one.
    EXPECT_EQ(item.transform().localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(item.transform().localScale(), engine::Vector3::one());
}

TEST(UtilityExtensions, ComponentLookupsCacheAndCreate) {
    engine::World world;
    GameObject& object = GameObject::Create("Object");
    engine::Ref<Marker> cache;
    // With creation off, a failed lookup returns null and leaves the cache empty, so a later call
    // can still fill it.
    EXPECT_EQ(UtilityExtensions::GetComponentSmart(object, cache, false), nullptr);
    EXPECT_FALSE(cache);
    Marker* made = UtilityExtensions::GetComponentSmart(object, cache, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(UtilityExtensions::GetComponentSmart(object, cache, true), made);
    // The repeated call returned the component made before instead of adding a second one.
    EXPECT_EQ(object.GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(&UtilityExtensions::GetOrCreateComponent<Marker>(object), made);

    GameObject& parent = GameObject::Create("Parent");
    GameObject::Create("First", &parent.transform()).AddComponent<Marker>();
    GameObject& second = GameObject::Create("Second", &parent.transform());
    // Second has no Marker itself, but its child does. A search that went deeper than one level
    // would find three markers instead of two.
    GameObject::Create("Grandchild", &second.transform()).AddComponent<Marker>();
    GameObject::Create("Third", &parent.transform()).AddComponent<Marker>();
    const auto found = UtilityExtensions::GetComponentsInImmediateChildren<Marker>(parent.transform());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name(), "First");
    EXPECT_EQ(found[1]->Name(), "Third");
}

TEST(UtilityExtensions, LayerMasksAndTurning) {
    EXPECT_TRUE(UtilityExtensions::IsInLayerMask(1 << 9, 9));
    EXPECT_FALSE(UtilityExtensions::IsInLayerMask(1 << 9, 8));
    EXPECT_FALSE(UtilityExtensions::IsInLayerMask(-1, 31)) << "bit 31 is the sign";
    // 32 wraps to a shift of 0, and bit 0 is set in the mask 1.
    EXPECT_TRUE(UtilityExtensions::IsInLayerMask(1, 32)) << "the shift wraps at 32";

    engine::World world;
    GameObject& turret = GameObject::Create("Turret");
    UtilityExtensions::LookAtHorizontal(turret.transform(), engine::Vector3(3.0f, 10.0f, 0.0f));
    // The target is 10 units higher, yet the turret faces exactly right: the height difference is
    // ignored, so it never tilts.
    EXPECT_EQ(turret.transform().forward(), engine::Vector3::right());
    UtilityExtensions::LookAt2D(turret.transform(), engine::Vector3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(turret.transform().up(), engine::Vector3::left());
    // In 2D the up axis points at the target, while forward goes back to the z axis although the
    // previous call had turned it to the right.
    EXPECT_EQ(turret.transform().forward(), engine::Vector3::forward());
}

} // namespace
