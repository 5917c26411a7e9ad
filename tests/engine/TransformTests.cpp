/*
 * Builds small transform hierarchies in a fresh world and checks placement, reparenting, sibling
 * order and lookup by name. The first tests compare against values worked out by hand. The last
 * three recompute the expected result from the local values of each level and compare it with what
 * the transform returns, so a kept result that went stale or was summed in another order shows up.
 * Each test makes its World before any object, and the objects are reached by reference while that
 * World lives.
 */
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>
#include <vector>

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The tolerance is absolute and per axis, because a turn given in degrees goes through sines and
// cosines that are not exact in float.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, WorldPlacementComposesParentPositionRotationAndScale) {
    engine::World world;
    Transform& parent = GameObject::Create("Parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("Child", &parent).transform();
    child.SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), turns 90
    // degrees about z to (0, 2, 0) and shifts by (10, 0, 0) to (10, 2, 0).
    ExpectNear(child.position(), {10, 2, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    EXPECT_NEAR(child.eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});

    child.SetPosition({10, 4, 0});
    // The same steps backwards: the offset from the parent is (0, 4, 0), turned back it is (4, 0,
    // 0), and divided by the scale of 2 it is (2, 0, 0).
    ExpectNear(child.localPosition(), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    engine::World world;
    Transform& a = GameObject::Create("A").transform();
    a.SetLocalPosition({5, 5, 0});
    Transform& b = GameObject::Create("B").transform();
    b.SetLocalPosition({1, 1, 0});

    // Without a second argument the world placement is kept, so the local position becomes (1, 1,
    // 0) - (5, 5, 0) = (-4, -4, 0).
    b.SetParent(&a);
    ExpectNear(b.position(), {1, 1, 0});
    ExpectNear(b.localPosition(), {-4, -4, 0});

    // With false the local values stay instead, and with no parent left to add (5, 5, 0) they are
    // the world position.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {-4, -4, 0});
}

TEST(Transform, RefusesToBecomeItsOwnDescendant) {
    engine::World world;
    vyrtest::LogCapture log;
    Transform& root = GameObject::Create("Root").transform();
    Transform& child = GameObject::Create("Child", &root).transform();
    // Accepting this would close a loop of parents, and a walk up through parent() would never
    // reach null. The refusal has to leave both existing links untouched.
    root.SetParent(&child);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "child of itself"));
}

TEST(Transform, SiblingOrderMovesAndClamps) {
    engine::World world;
    Transform& root = GameObject::Create("Root").transform();
    Transform& a = GameObject::Create("A", &root).transform();
    Transform& b = GameObject::Create("B", &root).transform();
    Transform& c = GameObject::Create("C", &root).transform();
    // Reads the children by index and joins their one-letter names, so each check covers the whole
    // order and not just the object that moved.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < root.childCount(); ++i) {
            names += root.GetChild(i)->Name();
        }
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    c.SetAsLastSibling();
    EXPECT_EQ(order(), "ABC");
    // The index is the place after the move: taking A out of ABC leaves BC, and putting it in at 1
    // gives BAC.
    a.SetSiblingIndex(1);
    EXPECT_EQ(order(), "BAC");
    // Indices past either end are clamped: 99 becomes the last place and -5 the first.
    b.SetSiblingIndex(99);
    EXPECT_EQ(order(), "ACB");
    b.SetSiblingIndex(-5);
    EXPECT_EQ(order(), "BAC");
    EXPECT_EQ(c.GetSiblingIndex(), 2);
}

TEST(Transform, FindWalksNamesDownThePath) {
    engine::World world;
    Transform& root = GameObject::Create("Root").transform();
    Transform& panel = GameObject::Create("Panel", &root).transform();
    Transform& label = GameObject::Create("Label", &panel).transform();
    EXPECT_EQ(root.Find("Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Label"), &label);
    // Each part of the path is matched against direct children only, so a grandchild is not found
    // by its bare name.
    EXPECT_EQ(root.Find("Label"), nullptr);
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
}

TEST(Transform, ChildIndexOutOfRangeIsLoggedNotACrash) {
    engine::World world;
    vyrtest::LogCapture log;
    Transform& root = GameObject::Create("Root").transform();
    EXPECT_EQ(root.GetChild(0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "out of bounds"));
}

// A transform with more to it, as the presentation model's rect transform is.
class WideTransform : public Transform {
public:
    float width = 0.0f;
};

TEST(Transform, AnObjectCanBeMadeWithAMoreSpecificTransform) {
    engine::World world;
    GameObject& parent = GameObject::Create("Canvas");
    GameObject& object =
        world.CreateGameObject("Panel", &parent.transform(), std::make_unique<WideTransform>());
    auto* wide = object.GetComponent<WideTransform>();
    ASSERT_NE(wide, nullptr);
    // The object uses the transform it was handed, and the count of 1 shows that no plain
    // Transform was added beside it.
    EXPECT_EQ(wide, &object.transform());
    EXPECT_EQ(object.ComponentCount(), 1u);
    EXPECT_EQ(wide->parent(), &parent.transform());
}

// The world placement a transform keeps is, to the bit, what walking up its parents gives, whatever was
// changed above it and in which order, and after it moved under another parent.
TEST(Transform, KeptWorldPlacementIsExactlyThePlacementThroughItsParents) {
    engine::World world;
    std::vector<Transform*> chain;
    for (int i = 0; i < 5; ++i) {
        chain.push_back(&GameObject::Create("Level", i > 0 ? chain.back() : nullptr).transform());
    }
    Transform& side = GameObject::Create("Side", chain[1]).transform();
    // The reference for the next checks: rotation and scale are multiplied from the topmost parent
    // down to t. Float products depend on how they are grouped, so the order must stay as it is
    // for an exact match.
    const auto walked = [](const Transform& t) {
        Vector3 position = t.localPosition();
        Quaternion rotation = t.localRotation();
        Vector3 scale = t.localScale();
        if (const Transform* parent = t.parent()) {
            position = parent->TransformPoint(position);
            std::vector<const Transform*> above;
            for (const Transform* p = parent; p != nullptr; p = p->parent()) {
                above.push_back(p);
            }
            // The topmost level seeds the products, which is why the loop starts one past
            // rbegin(). The list is never empty here because t has a parent.
            Quaternion r = above.back()->localRotation();
            Vector3 s = above.back()->localScale();
            for (auto it = above.rbegin() + 1; it != above.rend(); ++it) {
                r = r * (*it)->localRotation();
                s = Vector3::Scale(s, (*it)->localScale());
            }
            rotation = r * rotation;
            scale = Vector3::Scale(s, scale);
        }
        return std::tuple{position, rotation, scale};
    };
    const auto same = [&](const Transform& t) {
        const auto [position, rotation, scale] = walked(t);
        const Vector3 kept = t.position();
        const Quaternion keptRotation = t.rotation();
        const Vector3 keptScale = t.lossyScale();
        return kept.x == position.x && kept.y == position.y && kept.z == position.z &&
               keptRotation.x == rotation.x && keptRotation.y == rotation.y && keptRotation.z == rotation.z &&
               keptRotation.w == rotation.w && keptScale.x == scale.x && keptScale.y == scale.y &&
               keptScale.z == scale.z;
    };
    // A fixed seed makes every run use the same changes, so the round number in a failure message
    // is enough to reproduce it. The unsigned arithmetic may wrap.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly; divided by 2^24 they give [0, 1), which is then
        // stretched to [-2, 2).
        return static_cast<float>(state >> 8) / 16777216.0f * 4.0f - 2.0f;
    };
    for (int round = 0; round < 200; ++round) {
        // The chain length and the number of cases are both 5, so each kind of change stays with
        // one level: position with chain[0], rotation with chain[1], scale with chain[2], world
        // position with chain[3]. A different chain length changes this pairing.
        Transform& changed = *chain[static_cast<std::size_t>(round) % chain.size()];
        switch (round % 5) {
        case 0:
            changed.SetLocalPosition({next(), next(), next()});
            break;
        case 1:
            changed.SetLocalRotation(Quaternion::Euler(next() * 90, next() * 90, next() * 90));
            break;
        case 2:
            changed.SetLocalScale({next(), next(), 1.0f + next()});
            break;
        case 3:
            changed.SetPosition({next(), next(), next()});
            break;
        default:
            // Round 4 hangs side under chain[3] with its local values kept, and round 9 takes it
            // back to chain[1] with its world placement kept, as 9 is divisible by 3.
            side.SetParent(round % 2 == 0 ? chain[3] : chain[1], round % 3 == 0);
            break;
        }
        // Read in a changing order: sometimes the deepest first, sometimes a parent first.
        if (round % 2 == 0) {
            ASSERT_TRUE(same(*chain.back())) << "round " << round;
        }
        for (const Transform* t : chain) {
            ASSERT_TRUE(same(*t)) << "round " << round;
        }
        ASSERT_TRUE(same(side)) << "round " << round;
    }
}

// Undoing a placement gives, to the bit, the rotation by the inverse and the division by the scale of
// every level, also for the levels that neither rotate nor scale and for points with signed zeros,
// infinities and NaNs.
TEST(Transform, InverseTransformPointIsExactlyTheUndoneRotationAndScaleOfEveryLevel) {
    engine::World world;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    // Compares as integers because float comparison would hide or invent differences: -0.0f equals
    // 0.0f, and a NaN does not equal itself.
    const auto bits = [](Vector3 v) {
        std::uint32_t b[3];
        std::memcpy(b, &v, sizeof b);
        return std::tuple{b[0], b[1], b[2]};
    };
    // An axis with scale 0 has no inverse and gives 0 instead of an infinity or NaN; the shape
    // scaled by (1, 0, 1) reaches this.
    const auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    // Undoes a single level in the reverse order of placing: take off the position, turn back,
    // then divide by the scale.
    const auto undo = [&](const Transform& t, Vector3 point) {
        const Vector3 v = Quaternion::Inverse(t.localRotation()) * (point - t.localPosition());
        const Vector3 s = t.localScale();
        return Vector3{safeDivide(v.x, s.x), safeDivide(v.y, s.y), safeDivide(v.z, s.z)};
    };
    const std::vector<Vector3> points = {{0.0f, 0.0f, 0.0f},    {-0.0f, 0.0f, 0.0f},  {0.0f, -0.0f, -0.0f},
                                         {3.5f, -2.25f, 0.0f},  {-0.0f, 7.0f, -1.0f}, {tiny, -tiny, 0.0f},
                                         {inf, 1.0f, 0.0f},     {1.0f, -inf, -0.0f},  {nan, 2.0f, 0.0f},
                                         {1e30f, -1e-30f, 5.0f}};
    const std::vector<Vector3> offsets = {{0.0f, 0.0f, 0.0f},
                                          {-0.0f, 0.0f, 0.0f},
                                          {1.5f, -0.0f, 0.0f},
                                          {3.5f, -2.25f, 0.0f},
                                          {-inf, 0.0f, 0.0f}};
    // The second rotation equals the identity under float comparison but has other sign bits, so a
    // shortcut for unrotated levels must still give the signs that the full sums give.
    const std::vector<std::pair<Quaternion, Vector3>> shapes = {
        {Quaternion::identity(), Vector3::one()},
        {Quaternion(-0.0f, 0.0f, -0.0f, 1.0f), Vector3::one()},
        {Quaternion::identity(), {1.0f, 2.0f, 1.0f}},
        {Quaternion::identity(), {1.0f, 0.0f, 1.0f}},
        {Quaternion::Euler(0, 0, 90), Vector3::one()}};
    Transform& root = GameObject::Create("Root").transform();
    Transform& child = GameObject::Create("Child", &root).transform();
    for (const auto& [rotation, scale] : shapes) {
        for (const Vector3 offset : offsets) {
            root.SetLocalRotation(rotation);
            root.SetLocalScale(scale);
            root.SetLocalPosition(offset);
            child.SetLocalPosition({-0.0f, 0.5f, 0.0f});
            for (const Vector3 point : points) {
                EXPECT_EQ(bits(root.InverseTransformPoint(point)), bits(undo(root, point)));
                // The outer level is undone first: the point goes into the root's space and from
                // there into the child's.
                EXPECT_EQ(bits(child.InverseTransformPoint(point)), bits(undo(child, undo(root, point))));
            }
        }
    }
}

// Undoing the same point again gives what the full sums give now, whatever changed in between: above or
// below, to the same bits or others, while the world values were up to date or not, and after a move
// under another parent.
TEST(Transform, UndoingAPointAgainFollowsEveryChangeOnTheWayUp) {
    engine::World world;
    std::vector<Transform*> chain;
    for (int i = 0; i < 4; ++i) {
        chain.push_back(&GameObject::Create("Level", i > 0 ? chain.back() : nullptr).transform());
    }
    Transform& side = GameObject::Create("Side", chain[0]).transform();
    std::vector<Transform*> all = chain;
    all.push_back(&side);
    const auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    // Inserting at the front puts the topmost parent first, so the point is carried down one level
    // at a time until it is in t's space.
    const auto undo = [&](const Transform& t, Vector3 point) {
        std::vector<const Transform*> levels;
        for (const Transform* p = &t; p != nullptr; p = p->parent()) {
            levels.insert(levels.begin(), p);
        }
        for (const Transform* level : levels) {
            const Vector3 v = Quaternion::Inverse(level->localRotation()) * (point - level->localPosition());
            const Vector3 s = level->localScale();
            point = {safeDivide(v.x, s.x), safeDivide(v.y, s.y), safeDivide(v.z, s.z)};
        }
        return point;
    };
    const auto bits = [](Vector3 v) {
        std::uint32_t b[3];
        std::memcpy(b, &v, sizeof b);
        return std::tuple{b[0], b[1], b[2]};
    };
    std::uint32_t state = 777;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, and the callers take small
        // remainders, so only the upper 24 bits are handed out.
        return state >> 8;
    };
    const std::vector<Vector3> points = {{1.0f, 2.0f, 0.0f}, {-3.5f, 0.25f, 0.0f}, {0.0f, -0.0f, 0.0f}};
    for (int round = 0; round < 300; ++round) {
        Transform& changed = *all[next() % all.size()];
        // One of nine values from -2 to 2 in steps of 0.5. With so few, a setter is often given
        // what the level already holds.
        const float value = static_cast<float>(next() % 9) * 0.5f - 2.0f;
        switch (next() % 6) {
        case 0:
            changed.SetLocalPosition({value, 1.0f - value, 0.0f});
            break;
        case 1:
            // Five of the nine values are not positive and pick the identity, so levels keep
            // switching between turned and unturned; the scale below does the same and never
            // becomes 0.
            changed.SetLocalRotation(value > 0.0f ? Quaternion::Euler(0, 0, value * 30)
                                                  : Quaternion::identity());
            break;
        case 2:
            changed.SetLocalScale(value > 0.0f ? Vector3{value, 1.0f, 1.0f} : Vector3::one());
            break;
        case 3:
            changed.SetPosition(changed.position()); // the same bits or nearly
            break;
        case 4:
            // Both possible parents lie outside side's own subtree, so the move cannot be refused
            // as a loop.
            side.SetParent(next() % 2 == 0 ? chain[2] : chain[0], next() % 2 == 0);
            break;
        default:
            break; // nothing changes
        }
        if (next() % 2 == 0) {
            (void)all[next() % all.size()]->position(); // bring some world values up to date
        }
        // Each round starts with the point the last one ended with, so a kept answer is asked for first.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t k = 0; k < points.size(); ++k) {
                // Even rounds ask for points 0, 1, 2 and odd ones for 2, 1, 0. Round 0 ends with
                // point 2, and round 1 asks for it first, right after its change, when an outdated
                // answer would show.
                const Vector3 point = points[round % 2 == 0 ? k : points.size() - 1 - k];
                for (const Transform* t : all) {
                    ASSERT_EQ(bits(t->InverseTransformPoint(point)), bits(undo(*t, point)))
                        << "round " << round;
                }
            }
        }
    }
}

} // namespace
