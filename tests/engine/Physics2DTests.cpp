/*
 * Checks 2D colliders: their overlap and ray queries, their kept centres and sizes, and the
 * trigger contacts a world step reports. Expected values come by a second path: geometry worked
 * out here, the colliders' pairwise Overlaps, or TransformPoint for centres. Contact tests take
 * the overlapping pairs before and after a change, step the world and compare the lines logged by
 * scripts with the difference. Those lines live in a local vector while the world belongs to the
 * fixture, so open contacts are ended before the test body returns. Physics2D keeps state outside
 * the fixture, which therefore resets it at the end.
 */
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;

// One shape of the test field, described independently of the colliders.
struct Shape {
    bool circle;
    // Centre, radius and half size are world values noted when the shape is made. Tests that move
    // colliders later leave them as they were and ask the colliders' own Overlaps instead of
    // BruteForceTouches.
    Vector2 centre;
    float radius; // circles
    Vector2 half; // boxes
    int layer;
    // Not owned: the collider belongs to its game object, and this pointer is used only while that
    // object exists.
    Collider2D* collider;
};

// Tells whether a query circle reaches the shape. Touching counts on both branches, so a distance
// equal to the reach is a hit, and a radius of zero makes it a point test.
bool BruteForceTouches(const Shape& shape, Vector2 point, float radius) {
    if (shape.circle) {
        return Vector2::Distance(shape.centre, point) <= shape.radius + radius;
    }
    // How far the point lies outside the box on each axis, zero within its span. With half size
    // (1, 1) at the origin, the point (2, 3) gives 1 and 2, a squared distance of 5: a radius of 2
    // misses with 4, a radius of 2.5 reaches it with 6.25. This holds for boxes without rotation,
    // as MakeField makes them.
    const float dx = std::max(std::fabs(point.x - shape.centre.x) - shape.half.x, 0.0f);
    const float dy = std::max(std::fabs(point.y - shape.centre.y) - shape.half.y, 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

struct PhysicsFixture : ::testing::Test {
    engine::World world;
    std::vector<Shape> shapes;

    // Runs after the test's locals are gone but before the members are destroyed, so the world
    // still exists during the reset.
    ~PhysicsFixture() override { Physics2D::Reset(); }

    // A seeded field of circles and boxes on layers 0 to 2, some scaled.
    void MakeField(int count) {
        // The fixed seed and the order of the draws fix the field: a field of 6 is the start of a
        // field of 40. An extra draw inside the loop would change each value after it.
        engine::RandomGenerator random(42);
        for (int i = 0; i < count; ++i) {
            GameObject& object = GameObject::Create("Shape" + std::to_string(i));
            const Vector2 centre{random.Range(-10.0f, 10.0f), random.Range(-10.0f, 10.0f)};
            const float scale = random.Range(0.5f, 2.0f);
            object.transform().SetPosition({centre.x, centre.y, 0.0f});
            object.transform().SetLocalScale({scale, scale, 1.0f});
            object.SetLayer(random.Range(0, 3));
            // Even indices become circles and odd ones boxes. The radius, half size and collider
            // are filled in below, once the component exists.
            Shape shape{i % 2 == 0, centre, 0.0f, Vector2::zero(), object.layer(), nullptr};
            if (shape.circle) {
                auto& circle = object.AddComponent<engine::CircleCollider2D>();
                circle.radius = random.Range(0.2f, 1.5f);
                // The scale is positive and the same on x and y, so the world size is a plain
                // product, here and for the box.
                shape.radius = circle.radius * scale;
                shape.collider = &circle;
            } else {
                auto& box = object.AddComponent<engine::BoxCollider2D>();
                box.size = {random.Range(0.2f, 3.0f), random.Range(0.2f, 3.0f)};
                shape.half = box.size * (0.5f * scale);
                shape.collider = &box;
            }
            shapes.push_back(shape);
        }
    }
};

TEST_F(PhysicsFixture, OverlapCircleFindsExactlyWhatABruteForceCheckFinds) {
    MakeField(60);
    engine::RandomGenerator random(7);
    // 64 places for 60 shapes: no answer is cut short, and a difference means a wrong hit or a
    // missing one.
    std::array<Collider2D*, 64> buffer{};
    for (int query = 0; query < 200; ++query) {
        const Vector2 point{random.Range(-11.0f, 11.0f), random.Range(-11.0f, 11.0f)};
        const float radius = random.Range(0.0f, 3.0f);
        // Each third query looks at all layers, the others at a single one: query 4 gives 1 << 1,
        // which is layer 1 alone, and query 5 gives layer 2.
        const int mask = query % 3 == 0 ? Physics2D::AllLayers : (1 << (query % 3));
        std::vector<Collider2D*> expected;
        for (const Shape& shape : shapes) {
            if ((mask & (1 << shape.layer)) != 0 && BruteForceTouches(shape, point, radius)) {
                expected.push_back(shape.collider);
            }
        }
        const int count = Physics2D::OverlapCircleNonAlloc(point, radius, buffer, mask);
        std::vector<Collider2D*> found(buffer.begin(), buffer.begin() + count);
        // Sorting both sides takes the order out of the comparison, which is about the set of
        // colliders found.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        ASSERT_EQ(found, expected) << "query " << query;
    }
}

TEST_F(PhysicsFixture, QueriesNeverWriteBeyondTheBuffer) {
    // Five circles on the same spot, more than either buffer below can hold. The return value is
    // the number written, so 3 and 2 come back rather than 5.
    for (int i = 0; i < 5; ++i) {
        GameObject::Create("Stack").AddComponent<engine::CircleCollider2D>().radius = 1.0f;
    }
    std::array<Collider2D*, 3> small{};
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.0f, 0.0f}, 0.5f, small), 3);
    std::array<engine::RaycastHit2D, 2> hits{};
    EXPECT_EQ(Physics2D::RaycastNonAlloc({0.0f, 0.0f}, {1.0f, 0.0f}, hits, 0.0f), 2);
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5.0f, 5.0f}, small), 0);
}

TEST_F(PhysicsFixture, RaysReportTheNearestHitsFirstAndAZeroLengthRayThePointsColliders) {
    const auto place = [](const char* name, Vector2 at) -> Collider2D& {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({at.x, at.y, 0.0f});
        return object.AddComponent<engine::CircleCollider2D>();
    };
    // The farther circle is made first and the box last, so hits in order of creation would come
    // out exactly the wrong way round.
    Collider2D& far = place("Far", {8.0f, 0.0f});
    Collider2D& near = place("Near", {3.0f, 0.0f});
    GameObject& spotObject = GameObject::Create("Spot");
    auto& spot = spotObject.AddComponent<engine::BoxCollider2D>();
    spot.size = {2.0f, 2.0f};

    std::array<engine::RaycastHit2D, 4> hits{};
    // From x = -5 the ray meets the box's left side at -1 after 4 units, Near's edge at 2.5 after
    // 7.5 and Far's edge at 7.5 after 12.5, all within its 20. The circles keep their default
    // radius of 0.5.
    const int count = Physics2D::RaycastNonAlloc({-5.0f, 0.0f}, {1.0f, 0.0f}, hits, 20.0f);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(hits[0].collider, &spot);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.0f);
    EXPECT_EQ(hits[0].normal, Vector2(-1.0f, 0.0f));
    EXPECT_EQ(hits[1].collider, &near);
    EXPECT_FLOAT_EQ(hits[1].distance, 7.5f);
    EXPECT_EQ(hits[2].collider, &far);
    // Three units end at x = -2, short of the box, so nothing is hit.
    EXPECT_FALSE(Physics2D::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}, 3.0f));
    std::array<engine::RaycastHit2D, 2> nearest{};
    ASSERT_EQ(Physics2D::RaycastNonAlloc({-5.0f, 0.0f}, {1.0f, 0.0f}, nearest, 20.0f), 2);
    EXPECT_EQ(nearest[0].collider, &spot) << "a short buffer keeps the nearest hits";
    EXPECT_EQ(nearest[1].collider, &near);

    // With a zero direction there is no way to travel: the hit is the collider that covers the
    // start, and its point is the start itself.
    const engine::RaycastHit2D atPoint = Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero(), 0.0f);
    EXPECT_EQ(atPoint.collider, &spot);
    EXPECT_EQ(atPoint.point, Vector2(0.5f, 0.5f));
}

class TriggerLog : public engine::MonoBehaviour {
public:
    explicit TriggerLog(std::vector<std::string>& lines) : lines_(lines) {}

protected:
    // The listener's own name comes first, so "Tower+Creep" is what Tower heard. A contact between
    // two logged objects gives two lines, one from each side.
    void OnTriggerEnter2D(Collider2D& other) override { lines_.push_back(Name() + "+" + other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { lines_.push_back(Name() + "-" + other.Name()); }

private:
    // A reference, so the vector must outlive every contact of this object: an exit sent later
    // would still write into it.
    std::vector<std::string>& lines_;
};

// A unit circle at `at` whose object logs its contacts into `lines`.
Collider2D& PlaceLoggedCircle(const char* name, Vector2 at, bool trigger, std::vector<std::string>& lines) {
    GameObject& object = GameObject::Create(name);
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.radius = 1.0f;
    circle.isTrigger = trigger;
    object.AddComponent<TriggerLog>(lines);
    // The object moves into place after its collider exists. Entries come with a world step, so
    // its short stay at the origin logs nothing.
    object.transform().SetPosition({at.x, at.y, 0.0f});
    return circle;
}

TEST_F(PhysicsFixture, TriggersReportEntriesAndExitsOncePerContact) {
    std::vector<std::string> lines;
    GameObject& tower = GameObject::Create("Tower");
    // The radii 2 and 0.5 give a reach of 2.5: the creep is outside at 5.0, inside at 2.4 and
    // outside again at 2.6.
    auto& range = tower.AddComponent<engine::CircleCollider2D>();
    range.isTrigger = true;
    range.radius = 2.0f;
    tower.AddComponent<TriggerLog>(lines);
    GameObject& creep = GameObject::Create("Creep");
    creep.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    creep.AddComponent<TriggerLog>(lines);
    creep.SetLayer(9);
    creep.transform().SetPosition({5.0f, 0.0f, 0.0f});
    const auto step = [&] { world.Step(0.02f); };

    step();
    EXPECT_TRUE(lines.empty());
    creep.transform().SetPosition({2.4f, 0.0f, 0.0f});
    step();
    // The second step in the same place must add no line: an entry belongs to the start of a
    // contact, not to its duration.
    step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Tower+Creep", "Creep+Tower"}));
    creep.transform().SetPosition({2.6f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Tower-Creep");

    // Switching a collider off ends its contacts at once.
    lines.clear();
    creep.transform().SetPosition({0.0f, 0.0f, 0.0f});
    step();
    // No step follows. Tower hears the exit during this call, while the hidden creep's own script
    // gets none, so there are three lines and not four.
    creep.SetActive(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"Tower+Creep", "Creep+Tower", "Tower-Creep"}));
    EXPECT_EQ(Physics2D::ContactCount(world), 0);

    // Ignored layer pairs never touch.
    lines.clear();
    // Tower is on layer 0 and the creep on layer 9. The creep comes back right on top of the
    // tower, so without the ignored pair the next step would log an entry.
    Physics2D::IgnoreLayerCollision(0, 9);
    creep.SetActive(true);
    step();
    EXPECT_TRUE(lines.empty());
}

TEST_F(PhysicsFixture, ContactsThatEndAndBeginInOneStepReportTheExitsFirstInContactOrder) {
    std::vector<std::string> lines;
    const auto place = [&](const char* name, float x, bool trigger) -> GameObject& {
        return PlaceLoggedCircle(name, {x, 0.0f}, trigger, lines).gameObject();
    };
    // Unit circles touch up to 2 apart, so the range holds Left at 1.5 and Middle at 0.5. Left and
    // Middle touch as well, but with no trigger between them they log nothing.
    GameObject& range = place("Range", 0.0f, true);
    place("Left", -1.5f, false);
    place("Middle", 0.5f, false);
    place("Right", 3.5f, false);
    place("FarRight", 4.3f, false);
    const auto step = [&] { world.Step(0.02f); };
    step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Range+Left", "Left+Range", "Range+Middle", "Middle+Range"}));

    // One step later the range has left Left and reached Right and FarRight, and still holds Middle.
    lines.clear();
    // The distances are now 3.9 to Left, 1.9 to Middle, 1.1 to Right and 1.9 to FarRight. Middle
    // was held before and still is, so it must appear in neither the exits nor the entries.
    range.transform().SetPosition({2.4f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(lines, (std::vector<std::string>{"Range-Left", "Left-Range", "Range+Right", "Right+Range",
                                               "Range+FarRight", "FarRight+Range"}));
    EXPECT_EQ(Physics2D::ContactCount(world), 3);
    range.SetActive(false); // its contacts end while the journal still exists
}

// Switching colliders off and on moves them to the end of the registration order. Area queries answer
// in that order; contacts go out in the order of the colliders' ids, whatever the registration order.
TEST_F(PhysicsFixture, QueriesFollowTheRegistrationOrderAndContactsTheIds) {
    std::vector<std::string> lines;
    const auto place = [&](const char* name, float x, bool trigger) -> Collider2D& {
        return PlaceLoggedCircle(name, {x, 0.5f}, trigger, lines);
    };
    Collider2D& range = place("Range", 0.0f, true);
    Collider2D& a = place("A", -1.0f, false);
    Collider2D& b = place("B", 0.5f, false);
    Collider2D& c = place("C", 1.5f, true);
    // The expected contact order below rests on ids that rise with creation, so this is asserted
    // before anything builds on it.
    ASSERT_LT(range.GetInstanceID(), a.GetInstanceID());
    ASSERT_LT(a.GetInstanceID(), b.GetInstanceID());
    ASSERT_LT(b.GetInstanceID(), c.GetInstanceID());
    // Range and A register anew behind the others, which turns the order into B, C, Range, A.
    // Their ids stay as they were, so the two orders now differ and each can be told from the
    // other.
    for (Collider2D* collider : {&range, &a}) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
    std::array<Collider2D*, 8> buffer{};
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0.0f, 0.5f}, 5.0f, buffer), 4);
    EXPECT_EQ((std::vector<Collider2D*>(buffer.begin(), buffer.begin() + 4)),
              (std::vector<Collider2D*>{&b, &c, &range, &a}));

    world.Step(0.02f);
    EXPECT_EQ(lines, (std::vector<std::string>{"Range+A", "A+Range", "Range+B", "B+Range", "Range+C",
                                               "C+Range", "B+C", "C+B"}));
    lines.clear();
    range.transform().SetPosition({10.0f, 0.5f, 0.0f});
    // C goes from 1.5 to -2, which puts it 2.5 from B and 1 from A: one contact ends and another
    // begins in the same step in which Range leaves them all.
    c.transform().SetPosition({-2.0f, 0.5f, 0.0f});
    world.Step(0.02f);
    EXPECT_EQ(lines, (std::vector<std::string>{"Range-A", "A-Range", "Range-B", "B-Range", "Range-C",
                                               "C-Range", "B-C", "C-B", "A+C", "C+A"}));
    c.SetEnabled(false); // its contacts end while the journal still exists
}

// Every contact a step reports is one that the shapes' own overlap test finds, and none is missed, also
// for shapes that only just touch, far from the origin, and for a moving field; with many triggers (the
// pairs are swept) and with few.
TEST_F(PhysicsFixture, TriggerContactsAreExactlyThePairsTheShapesOverlapIn) {
    MakeField(240);
    // Two circles that touch exactly, and two boxes far out that share an edge.
    const auto add = [&](Vector2 at, bool circle, float size) {
        GameObject& object = GameObject::Create("Extra");
        object.transform().SetPosition({at.x, at.y, 0.0f});
        Collider2D* collider = nullptr;
        if (circle) {
            auto& c = object.AddComponent<engine::CircleCollider2D>();
            c.radius = size;
            collider = &c;
        } else {
            auto& b = object.AddComponent<engine::BoxCollider2D>();
            b.size = {size, size};
            collider = &b;
        }
        // The extras join the same list, so they are counted and moved like the rest of the field.
        shapes.push_back({circle, at, size, {size / 2, size / 2}, 0, collider});
    };
    // The centres are 0.5 apart and each radius is 0.25. These values are exact in binary, so the
    // distance equals the reach with no rounding to help or hinder.
    add({30.0f, 0.0f}, true, 0.25f);
    add({30.5f, 0.0f}, true, 0.25f);
    // Each box reaches half a unit from its centre, so they share the edge x = 12346. Halves are
    // still exact in a float this far out. Both exact touches last for the first round only, since
    // each round ends by moving every shape.
    add({12345.5f, -2000.0f}, false, 1.0f);
    add({12346.5f, -2000.0f}, false, 1.0f);
    engine::RandomGenerator random(3);
    for (int round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // Three rounds with triggers only, then every seventh shape and the last four, which
            // are the extras added above.
            shapes[i].collider->isTrigger = round < 3 || i % 7 == 0 || i + 4 >= shapes.size();
        }
        world.Step(0.02f);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            // Starting after i visits each pair once and never pairs a shape with itself.
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                const Collider2D& a = *shapes[i].collider;
                const Collider2D& b = *shapes[j].collider;
                if ((a.isTrigger || b.isTrigger) &&
                    !Physics2D::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) &&
                    a.Overlaps(b)) {
                    ++expected;
                }
            }
        }
        // Without this, a step that finds nothing would agree with an empty expectation and the
        // round would prove nothing.
        ASSERT_GT(expected, 0u);
        ASSERT_EQ(Physics2D::ContactCount(world), static_cast<int>(expected)) << "round " << round;
        for (const Shape& shape : shapes) {
            engine::Transform& moved = shape.collider->transform();
            const engine::Vector3 at = moved.position();
            moved.SetPosition({at.x + random.Range(-1.0f, 1.0f), at.y + random.Range(-1.0f, 1.0f), 0.0f});
        }
    }
}

// Small fields take the exact test for every pair, larger ones test boxes first: the contacts are the
// pairs the shapes' own tests accept either way, with every collider a trigger and with a few.
TEST_F(PhysicsFixture, TriggerContactsAreThePairsTheShapesOverlapInForEveryFieldSize) {
    for (const int size : {2, 6, 11, 12, 13, 40}) {
        SCOPED_TRACE(size);
        // ContactCount covers the whole world, where the objects of the previous size still exist.
        // They are hidden first, or their contacts would be counted with the new field's.
        for (const Shape& shape : shapes) {
            shape.collider->gameObject().SetActive(false);
        }
        shapes.clear();
        MakeField(size);
        engine::RandomGenerator random(static_cast<std::uint32_t>(size));
        for (int round = 0; round < 4; ++round) {
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                shapes[i].collider->isTrigger = round < 2 || i % 4 == 0;
            }
            world.Step(0.02f);
            std::size_t expected = 0;
            for (std::size_t i = 0; i < shapes.size(); ++i) {
                for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                    const Collider2D& a = *shapes[i].collider;
                    const Collider2D& b = *shapes[j].collider;
                    // No layer pair is ignored in this test, so the count leaves layers out.
                    expected += (a.isTrigger || b.isTrigger) && a.Overlaps(b) ? 1 : 0;
                }
            }
            ASSERT_EQ(Physics2D::ContactCount(world), static_cast<int>(expected)) << "round " << round;
            // Shrink the field so that more of it touches.
            for (const Shape& shape : shapes) {
                engine::Transform& moved = shape.collider->transform();
                const engine::Vector3 at = moved.position();
                // Distances to the centre halve while the sizes stay, so each round brings more
                // overlaps. The random shift on x keeps the field from merely shrinking in place.
                moved.SetPosition({at.x * 0.5f + random.Range(-0.5f, 0.5f), at.y * 0.5f, 0.0f});
            }
        }
    }
}

// A collider without an offset reads its centre from the kept world position: every bit must match the
// full sums through the parents, including the sign of a zero and the NaN of an infinite scale.
TEST_F(PhysicsFixture, ACentreWithoutOffsetHasTheBitsOfTheFullSums) {
    // The position, scale and turn of a parent and of its child. The object without a parent takes
    // the child's position with the parent's scale and turn, so one entry covers two different
    // sums.
    struct Case {
        const char* name;
        engine::Vector3 parentPosition;
        engine::Vector3 parentScale;
        float parentDegrees;
        engine::Vector3 localPosition;
        engine::Vector3 localScale;
        float localDegrees;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::array<Case, 9> cases{{
        {"plain",
         {1.5f, -2.25f, 0.0f},
         {1.0f, 1.0f, 1.0f},
         0.0f,
         {0.3f, 0.7f, 0.0f},
         {1.0f, 1.0f, 1.0f},
         0.0f},
        {"turned and scaled",
         {3.0f, 4.0f, 1.0f},
         {2.0f, 0.5f, 1.0f},
         33.0f,
         {-1.1f, 0.9f, 0.2f},
         {1.5f, 1.5f, 1.0f},
         71.0f},
        {"mirrored",
         {0.1f, 0.2f, 0.0f},
         {-1.0f, 1.0f, 1.0f},
         180.0f,
         {0.25f, -0.5f, 0.0f},
         {1.0f, -2.0f, 1.0f},
         -90.0f},
        {"on an axis",
         {0.0f, 5.0f, 0.0f},
         {1.0f, 1.0f, 1.0f},
         0.0f,
         {0.0f, 0.0f, 0.0f},
         {-1.0f, -1.0f, 1.0f},
         45.0f},
        {"at a negative zero",
         {-0.0f, -0.0f, 0.0f},
         {-1.0f, 1.0f, 1.0f},
         0.0f,
         {-0.0f, 0.0f, 0.0f},
         {1.0f, -1.0f, 1.0f},
         0.0f},
        {"on the axes at zeros of both signs",
         {0.0f, -0.0f, 0.0f},
         {-1.0f, 1.0f, 1.0f},
         90.0f,
         {0.0f, -0.0f, -0.0f},
         {-2.0f, -1.0f, 1.0f},
         180.0f},
        {"at a positive zero",
         {0.0f, 0.0f, 0.0f},
         {1.0f, 1.0f, 1.0f},
         0.0f,
         {0.0f, 3.0f, 0.0f},
         {-1.0f, -1.0f, -1.0f},
         -45.0f},
        {"infinitely scaled",
         {1.0f, 1.0f, 0.0f},
         {inf, 1.0f, 1.0f},
         0.0f,
         {2.0f, 3.0f, 0.0f},
         {1.0f, 1.0f, 1.0f},
         0.0f},
        {"far away",
         {1e30f, -1e30f, 0.0f},
         {1e10f, 1e10f, 1.0f},
         10.0f,
         {1e20f, 1e20f, 0.0f},
         {1e10f, 1e10f, 1.0f},
         20.0f},
    }};
    // Plain float comparison would take -0.0 for equal to 0.0 and never find NaN equal to itself.
    // Comparing the bit patterns tells the zeros apart and lets a matching NaN pass.
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = GameObject::Create("Parent");
        parent.transform().SetLocalPosition(c.parentPosition);
        parent.transform().SetLocalScale(c.parentScale);
        parent.transform().SetLocalEulerAngles({0.0f, 0.0f, c.parentDegrees});
        GameObject& child = GameObject::Create("Child", &parent.transform());
        child.transform().SetLocalPosition(c.localPosition);
        child.transform().SetLocalScale(c.localScale);
        child.transform().SetLocalEulerAngles({0.0f, 0.0f, c.localDegrees});
        auto& circle = child.AddComponent<engine::CircleCollider2D>();
        // The full path for comparison: the child's local origin taken through its own transform
        // and its parent's.
        const engine::Vector3 sums = child.transform().TransformPoint({0.0f, 0.0f, 0.0f});
        const Vector2 centre = circle.worldCenter();
        EXPECT_EQ(bits(centre.x), bits(sums.x));
        EXPECT_EQ(bits(centre.y), bits(sums.y));
        // The same placement on an object without a parent, and with an offset of zeros of either sign.
        GameObject& root = GameObject::Create("Root");
        root.transform().SetLocalPosition(c.localPosition);
        root.transform().SetLocalScale(c.parentScale);
        root.transform().SetLocalEulerAngles({0.0f, 0.0f, c.parentDegrees});
        auto& rootCircle = root.AddComponent<engine::CircleCollider2D>();
        // Leaving out a zero offset is not the same as adding it: -0.0 + 0.0 gives 0.0, which
        // loses the sign, and an infinite scale times zero is NaN where the bare position would
        // stay finite.
        for (const Vector2 offset : {Vector2(0.0f, 0.0f), Vector2(-0.0f, -0.0f)}) {
            rootCircle.offset = offset;
            const engine::Vector3 rootSums = root.transform().TransformPoint({offset.x, offset.y, 0.0f});
            const Vector2 rootCentre = rootCircle.worldCenter();
            EXPECT_EQ(bits(rootCentre.x), bits(rootSums.x));
            EXPECT_EQ(bits(rootCentre.y), bits(rootSums.y));
        }
    }
}

// A collider keeps its centre and scale between reads: every change above it, of its offset and of its
// size must show in the next read and the next query, with the bits of the full sums.
TEST_F(PhysicsFixture, AKeptCentreFollowsEveryChangeAboveItAndOfItsOwnShape) {
    // The child hangs below Middle, which hangs below Top, so a change can come from two levels
    // up. Other stands apart and serves as a second parent later on.
    GameObject& top = GameObject::Create("Top");
    GameObject& middle = GameObject::Create("Middle", &top.transform());
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({-4.0f, 6.0f, 0.0f});
    GameObject& child = GameObject::Create("Child", &middle.transform());
    child.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    // The circle is added before the box. Area queries answer in registration order, so where both
    // cover the point the single-result query below returns the circle.
    auto& circle = child.AddComponent<engine::CircleCollider2D>();
    auto& box = child.AddComponent<engine::BoxCollider2D>();
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const auto expectSums = [&](const char* change) {
        SCOPED_TRACE(change);
        for (const Collider2D* collider :
             {static_cast<const Collider2D*>(&circle), static_cast<const Collider2D*>(&box)}) {
            const engine::Vector3 sums =
                child.transform().TransformPoint({collider->offset.x, collider->offset.y, 0.0f});
            const Vector2 centre = collider->worldCenter();
            EXPECT_EQ(bits(centre.x), bits(sums.x));
            EXPECT_EQ(bits(centre.y), bits(sums.y));
        }
        const engine::Vector3 scale = child.transform().lossyScale();
        // A circle stays round under uneven scale and takes the larger axis, while the box scales
        // each axis by itself. Magnitudes are used so that mirroring gives no negative size.
        const float stretch = std::max(std::fabs(scale.x), std::fabs(scale.y));
        EXPECT_EQ(bits(circle.worldRadius()), bits(circle.radius * stretch));
        EXPECT_EQ(bits(box.worldHalfSize().x), bits(box.size.x * std::fabs(scale.x) * 0.5f));
        EXPECT_EQ(bits(box.worldHalfSize().y), bits(box.size.y * std::fabs(scale.y) * 0.5f));
        // The area query sees the same place at once, without a physics step in between.
        const Vector2 centre = circle.worldCenter();
        EXPECT_EQ(Physics2D::OverlapCircle(centre, 0.0f), &circle);
        // Four radii and 50 more to the right lies beyond both shapes, so a hit here would mean a
        // place or size that is out of date.
        EXPECT_EQ(Physics2D::OverlapCircle(centre + Vector2(circle.worldRadius() * 4.0f + 50.0f, 0.0f), 0.0f),
                  nullptr);
    };
    expectSums("at first");
    top.transform().SetPosition({3.0f, -1.5f, 0.0f});
    expectSums("the top moved");
    // With Top at (3, -1.5) and the child at local (1, 2), the child now stands at (3 + 2, -1.5 -
    // 1) = (5, -2.5). The larger factor, 2, takes the circle's radius from 0.5 to 1.
    middle.transform().SetLocalScale({2.0f, -0.5f, 1.0f});
    expectSums("the middle scaled");
    top.transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    expectSums("the top turned");
    circle.offset = {0.25f, -0.75f};
    box.offset = {-1.0f, 0.5f};
    expectSums("new offsets");
    circle.radius = 1.25f;
    box.size = {0.5f, 3.0f};
    expectSums("new sizes");
    // The local values stay, so the world place changes although nothing was set on the child
    // itself. The later call without the flag does the opposite and keeps the world place.
    child.transform().SetParent(&other.transform(), false);
    expectSums("moved under another parent, keeping its local values");
    child.transform().SetParent(&middle.transform());
    expectSums("moved back, keeping its world place");
    // The child no longer hangs here, so its centre must stay put: a collider still tied to its
    // former parent would move off with it.
    other.transform().SetPosition({100.0f, 0.0f, 0.0f});
    expectSums("the former parent moved");
    // Zeros of both signs in the positions and offsets bring back the cases where a shortcut could
    // turn the sign of a zero.
    middle.transform().SetLocalPosition({0.0f, -0.0f, 0.0f});
    child.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    circle.offset = {};
    box.offset = {-0.0f, 0.0f};
    expectSums("on the axes");
}

// A moving object keeps its scale and rotation from one placement to the next: a scale or turn that
// changes on the way (to a non-finite one and back, to a zero of either sign, above it or of its own)
// must show in the next read with the bits of the full sums.
TEST_F(PhysicsFixture, AMovingCentreFollowsEveryChangeOfScaleAndTurnOnTheWay) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One stage of the journey. Scale and turn hold for several moves before the next stage
    // replaces them.
    struct Leg {
        const char* name;
        engine::Vector3 parentScale;
        float parentDegrees;
        engine::Vector3 localScale;
    };
    // The order counts, because the legs run on the same objects and each is a change from the one
    // before. A finite leg after an infinite or NaN one shows whether anything non-finite was
    // kept.
    const std::array<Leg, 10> legs{{
        {"plain", {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {"the parent scaled", {2.0f, 0.5f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {"the parent infinitely scaled", {inf, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {"back to finite", {2.0f, 0.5f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {"the parent turned", {2.0f, 0.5f, 1.0f}, 40.0f, {1.0f, 1.0f, 1.0f}},
        {"turned by no number", {2.0f, 0.5f, 1.0f}, nan, {1.0f, 1.0f, 1.0f}},
        {"its own scale not a number", {1.0f, 1.0f, 1.0f}, 40.0f, {nan, 1.0f, 1.0f}},
        {"its own scale a negative zero deep", {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, -0.0f}},
        {"mirrored", {-1.0f, 1.0f, 1.0f}, 180.0f, {1.0f, -1.0f, 1.0f}},
        {"plain again", {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
    }};
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.transform());
    auto& circle = child.AddComponent<engine::CircleCollider2D>();
    auto& box = child.AddComponent<engine::BoxCollider2D>();
    GameObject& root = GameObject::Create("Root");
    auto& rootCircle = root.AddComponent<engine::CircleCollider2D>();
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const auto expectSums = [&](const engine::Transform& placed, const Collider2D& collider) {
        const engine::Vector3 sums = placed.TransformPoint({0.0f, 0.0f, 0.0f});
        const Vector2 centre = collider.worldCenter();
        EXPECT_EQ(bits(centre.x), bits(sums.x));
        EXPECT_EQ(bits(centre.y), bits(sums.y));
    };
    // Carried on across the legs and never set back: 40 placements, 0.75 apart and ending at 30,
    // so each of them is a real move.
    float x = 0.0f;
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.name);
        parent.transform().SetLocalScale(leg.parentScale);
        parent.transform().SetLocalEulerAngles({0.0f, 0.0f, leg.parentDegrees});
        child.transform().SetLocalScale(leg.localScale);
        // The object without a parent takes the child's own scale with the parent's turn, both in
        // a single transform.
        root.transform().SetLocalScale(leg.localScale);
        root.transform().SetLocalEulerAngles({0.0f, 0.0f, leg.parentDegrees});
        // A few moves with the same scale and turn, through zeros of both signs.
        for (const float y : {0.5f, 0.0f, -0.0f, -1.25f}) {
            x += 0.75f;
            child.transform().SetLocalPosition({x, y, 0.0f});
            // The coordinates are swapped, so the zeros of both signs land on x here and on y for
            // the child.
            root.transform().SetLocalPosition({y, x, 0.0f});
            expectSums(child.transform(), circle);
            expectSums(child.transform(), box);
            expectSums(root.transform(), rootCircle);
            const engine::Vector3 scale = child.transform().lossyScale();
            EXPECT_EQ(bits(circle.worldRadius()),
                      bits(circle.radius * std::max(std::fabs(scale.x), std::fabs(scale.y))));
            EXPECT_EQ(bits(box.worldHalfSize().x), bits(box.size.x * std::fabs(scale.x) * 0.5f));
            EXPECT_EQ(bits(box.worldHalfSize().y), bits(box.size.y * std::fabs(scale.y) * 0.5f));
        }
    }
}

// The contacts the shapes' own tests give among the enabled colliders, in contact order (by the
// colliders' ids), and the lines a step that goes from `before` to `after` logs: the exits, then the
// entries, each to both sides.
using Pairs = std::vector<std::pair<Collider2D*, Collider2D*>>;

// Takes the list by value because it sorts it; the caller's list keeps its order, which tests use
// to reach shapes by index.
Pairs OverlappingPairs(std::vector<Collider2D*> colliders) {
    // With ascending ids each pair has its lower id first and the pairs come out in contact order.
    // The same contact therefore gives an equal pair before and after a change, which StepLines
    // needs to match them.
    std::sort(colliders.begin(), colliders.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    Pairs pairs;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D& a = *colliders[i];
            Collider2D& b = *colliders[j];
            // A contact needs both colliders switched on, at least one trigger, layers that do not
            // ignore each other and shapes that overlap.
            if (a.isActiveAndEnabled() && b.isActiveAndEnabled() && (a.isTrigger || b.isTrigger) &&
                !Physics2D::GetIgnoreLayerCollision(a.gameObject().layer(), b.gameObject().layer()) &&
                a.Overlaps(b)) {
                pairs.emplace_back(&a, &b);
            }
        }
    }
    return pairs;
}

// With A-B and A-C before and A-C and A-D after, the lines are A-B, B-A, A+D, D+A: the kept
// contact is silent and the exits lead.
std::vector<std::string> StepLines(const Pairs& before, const Pairs& after) {
    std::vector<std::string> lines;
    const auto log = [&lines](const Pairs& from, const Pairs& without, const char* sign) {
        for (const auto& pair : from) {
            // Pairs are compared as they stand, first with first, so both lists have to come from
            // OverlappingPairs.
            if (std::find(without.begin(), without.end(), pair) == without.end()) {
                lines.push_back(pair.first->Name() + sign + pair.second->Name());
                lines.push_back(pair.second->Name() + sign + pair.first->Name());
            }
        }
    };
    log(before, after, "-");
    log(after, before, "+");
    return lines;
}

// Applies a change, steps once and expects the step to log exactly the exits and entries the shapes' own
// tests give and to keep that many contacts. A hidden object's own scripts hear nothing of its exits:
// those of `mayHide` are left out while its object is hidden.
void ExpectTheStepLogsWhatChanged(engine::World& world, const std::vector<Collider2D*>& all,
                                  const std::function<void()>& apply, std::vector<std::string>& lines,
                                  const Collider2D* mayHide = nullptr) {
    // Taken before the change, since it would be lost afterwards. The journal must be empty on
    // entry, because the whole of it is compared below; the function leaves it empty for the next
    // call.
    const Pairs before = OverlappingPairs(all);
    apply();
    world.Step(0.02f);
    const Pairs after = OverlappingPairs(all);
    std::vector<std::string> expected = StepLines(before, after);
    // Asked after the change, so it covers just the step in which the object is hidden. The other
    // side's line about the same exit stays in the expectation.
    if (mayHide != nullptr && !mayHide->gameObject().activeSelf()) {
        std::erase_if(expected,
                      [&](const std::string& line) { return line.starts_with(mayHide->Name() + "-"); });
    }
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Physics2D::ContactCount(world), static_cast<int>(after.size()));
    lines.clear();
}

// A step reuses what it found for pairs whose shapes are exactly as they were: a change to either side
// of a pair (its place, size, scale, offset, parent, layer, trigger flag, being switched off and on, the
// layers it ignores) shows in the next step's exits and entries, in contact order, and nothing else does.
TEST_F(PhysicsFixture, AStepSeesEveryChangeToOneSideOfAPairAndNothingElse) {
    std::vector<std::string> lines;
    std::vector<Collider2D*> all;
    // A row of still unit circles, every other one a trigger, on layers 0 and 1.
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Still" + std::to_string(i);
        Collider2D& circle =
            PlaceLoggedCircle(name.c_str(), {1.5f * static_cast<float>(i), 0.0f}, i % 2 == 0, lines);
        // Neighbours are 1.5 apart and touch, those after next are 3 apart and do not. Each
        // neighbouring pair has one trigger, so the row starts with a contact between each two
        // neighbours. Circles 2 and 5 go on layer 1.
        circle.gameObject().SetLayer(i % 3 == 2 ? 1 : 0);
        all.push_back(&circle);
    }
    GameObject& parent = GameObject::Create("Parent");
    GameObject& moverObject = GameObject::Create("Mover", &parent.transform());
    auto& mover = moverObject.AddComponent<engine::CircleCollider2D>();
    mover.radius = 0.5f;
    mover.isTrigger = true;
    moverObject.AddComponent<TriggerLog>(lines);
    moverObject.transform().SetPosition({0.0f, 5.0f, 0.0f});
    all.push_back(&mover);
    GameObject& boxObject = GameObject::Create("Box");
    auto& box = boxObject.AddComponent<engine::BoxCollider2D>();
    boxObject.AddComponent<TriggerLog>(lines);
    boxObject.transform().SetPosition({3.0f, -5.0f, 0.0f});
    all.push_back(&box);
    // Set while nothing is on layer 5, so it has no effect until the mover takes that layer.
    Physics2D::IgnoreLayerCollision(0, 5);

    // Takes the entries of the starting arrangement out of the journal, so that the first change
    // begins from contacts already known.
    world.Step(0.02f);
    lines.clear();
    // A hidden object's own scripts hear nothing of its exits.
    struct Change {
        const char* name;
        std::function<void()> apply;
        // Set for the change that hides an object, and passed on as the collider whose own exit
        // lines are not expected.
        const Collider2D* unheard = nullptr;
    };
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"the mover walks into the row",
         [&] {
             // With radius 0.5 the mover reaches unit circles up to 1.5 away: Still1 at about 0.86
             // and Still2 at about 0.94, but not Still0 at 2.26.
             moverObject.transform().SetPosition({2.2f, 0.5f, 0.0f});
         }},
        {"nothing again", [] {}},
        {"the mover grows", [&] { mover.radius = 2.0f; }},
        {"the mover shrinks", [&] { mover.radius = 0.25f; }},
        {"its parent moves it on",
         [&] {
             parent.transform().SetPosition({1.5f, 0.0f, 0.0f});
         }},
        {"it is scaled up",
         [&] {
             // Scaled on x alone, the circle still takes the larger factor: its radius of 0.25
             // becomes 1.25.
             moverObject.transform().SetLocalScale({5.0f, 1.0f, 1.0f});
         }},
        {"its offset takes it along the row",
         [&] {
             // The offset is scaled too: 4 becomes 20 units, so the centre goes from 3.7 to 23.7,
             // past the end of the row.
             mover.offset = {4.0f, 0.0f};
         }},
        {"its parent is scaled down, which shrinks it",
         [&] {
             // The parent stands at x = 1.5 and the mover's local x is 2.2, so the mover lands at
             // 1.94. Its x scale is now 0.2 times 5, or 1, and the offset adds 4: centre (5.94,
             // 0.1), radius 0.25, in reach of Still4 alone in the row.
             parent.transform().SetLocalScale({0.2f, 0.2f, 1.0f});
         }},
        {"and back",
         [&] {
             parent.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
         }},
        {"its placement is read and set to the very bits it has",
         [&] { moverObject.transform().SetPosition(moverObject.transform().position()); }},
        {"it takes a layer the row's layer 0 ignores", [&] { moverObject.SetLayer(5); }},
        {"layers 1 and 5 stop touching too", [] { Physics2D::IgnoreLayerCollision(1, 5); }},
        {"they touch again", [] { Physics2D::IgnoreLayerCollision(1, 5, false); }},
        {"it is back on layer 0", [&] { moverObject.SetLayer(0); }},
        {"it is no trigger any more", [&] { mover.isTrigger = false; }},
        {"a still trigger stops being one", [&] { all[2]->isTrigger = false; }},
        {"it is a trigger again", [&] { mover.isTrigger = true; }},
        {"the box walks in",
         [&] {
             boxObject.transform().SetPosition({3.0f, 0.5f, 0.0f});
         }},
        {"the box widens",
         [&] {
             // Nine wide around x = 3, the box spans -1.5 to 7.5. It is no trigger itself, so
             // within the row it gains contacts only with Still0 and Still4, which are still
             // triggers.
             box.size = {9.0f, 1.0f};
         }},
        {"the box's offset lifts it off",
         [&] {
             // The box now lies between y = 3 and y = 4, clear of the row, whose top is at y = 1.
             box.offset = {0.0f, 3.0f};
         }},
        {"and puts it back",
         [&] {
             box.offset = {0.0f, 0.0f};
         }},
        {"the box narrows",
         [&] {
             box.size = {1.0f, 1.0f};
         }},
        {"a still circle is switched off", [&] { all[3]->SetEnabled(false); }},
        {"it is switched on again", [&] { all[3]->SetEnabled(true); }},
        {"a still circle's object is hidden", [&] { all[4]->gameObject().SetActive(false); }, all[4]},
        {"and shown again", [&] { all[4]->gameObject().SetActive(true); }},
        {"the mover leaves",
         [&] {
             parent.transform().SetPosition({0.0f, 20.0f, 0.0f});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ExpectTheStepLogsWhatChanged(world, all, change.apply, lines, change.unheard);
    }

    // Switched off and on between two steps: the exits go out at once, the entries with the next step.
    moverObject.transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The x scale of 5 is still in force, so the mover has radius 1.25 at the origin and holds
    // Still0 and Still1.
    mover.offset = {};
    world.Step(0.02f);
    const Pairs held = OverlappingPairs(all);
    // The comparison below needs contacts to interrupt; with none, both sides would be empty.
    ASSERT_FALSE(held.empty());
    lines.clear();
    // The shapes are the same before and after, so comparing overlaps shows no difference. The
    // interruption must be reported all the same.
    mover.SetEnabled(false);
    mover.SetEnabled(true);
    world.Step(0.02f);
    // The row's own contacts are in the held pairs as well but were not interrupted, so the
    // expected lines are cut down to those that name the mover.
    const auto ofMover = [](const std::vector<std::string>& logged) {
        std::vector<std::string> kept;
        std::copy_if(logged.begin(), logged.end(), std::back_inserter(kept),
                     [](const std::string& line) { return line.find("Mover") != std::string::npos; });
        return kept;
    };
    // Against an empty list every held pair counts as ended, and the other way round as begun.
    // Joining the two gives all exits before the first entry.
    std::vector<std::string> expected = ofMover(StepLines(held, {}));
    const std::vector<std::string> entries = ofMover(StepLines({}, held));
    expected.insert(expected.end(), entries.begin(), entries.end());
    EXPECT_EQ(lines, expected);
    mover.SetEnabled(false); // its contacts end while the journal still exists
    box.SetEnabled(false);
    for (Collider2D* still : all) {
        still->SetEnabled(false);
    }
}

// A step in which a collider came or went lists its shapes afresh: a change to a collider that stayed
// registered shows there too. The first collider made (the lowest id, the first registered) comes and
// goes with every change, so the places of all the others in both orders move.
TEST_F(PhysicsFixture, ChangesShowInAStepInWhichAnotherColliderCameOrWent) {
    std::vector<std::string> lines;
    // It touches Still0 and Still1, so its coming and going also changes contacts. Being made
    // first gives it the lowest id.
    Collider2D& spare = PlaceLoggedCircle("Spare", {1.0f, 1.0f}, true, lines);
    std::vector<Collider2D*> all{&spare};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Still" + std::to_string(i);
        all.push_back(
            &PlaceLoggedCircle(name.c_str(), {2.5f * static_cast<float>(i), 0.0f}, i % 2 == 0, lines));
    }
    Collider2D& mover = PlaceLoggedCircle("Mover", {0.0f, 6.0f}, true, lines);
    all.push_back(&mover);
    GameObject& boxObject = GameObject::Create("Box");
    auto& box = boxObject.AddComponent<engine::BoxCollider2D>();
    boxObject.AddComponent<TriggerLog>(lines);
    boxObject.transform().SetPosition({5.0f, -6.0f, 0.0f});
    all.push_back(&box);
    world.Step(0.02f);
    lines.clear();
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The helper returns the base type but makes a circle, so this cast is valid; the radius is
    // not reachable through the base.
    auto& moverCircle = static_cast<engine::CircleCollider2D&>(mover);
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"the mover walks into the row",
         [&] {
             mover.transform().SetPosition({2.0f, 0.5f, 0.0f});
         }},
        {"it grows", [&] { moverCircle.radius = 3.0f; }},
        {"its offset takes it along",
         [&] {
             mover.offset = {5.0f, 0.0f};
         }},
        {"it is scaled down",
         [&] {
             // Scale shrinks the offset with the circle: the centre moves from x = 7 to 2 + 5 *
             // 0.25 = 3.25 and the radius from 3 to 0.75.
             mover.transform().SetLocalScale({0.25f, 0.25f, 1.0f});
         }},
        {"and back",
         [&] {
             mover.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
         }},
        {"it takes a layer", [&] { mover.gameObject().SetLayer(4); }},
        {"which the row's layer ignores", [] { Physics2D::IgnoreLayerCollision(0, 4); }},
        {"and touches again", [] { Physics2D::IgnoreLayerCollision(0, 4, false); }},
        {"it is no trigger", [&] { mover.isTrigger = false; }},
        {"a still one stops being one", [&] { all[1]->isTrigger = false; }},
        {"the box walks in",
         [&] {
             boxObject.transform().SetPosition({5.0f, 0.5f, 0.0f});
         }},
        {"the box widens",
         [&] {
             box.size = {12.0f, 1.0f};
         }},
        {"the mover is a trigger again", [&] { mover.isTrigger = true; }},
        {"the mover leaves",
         [&] {
             mover.transform().SetPosition({0.0f, 20.0f, 0.0f});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ExpectTheStepLogsWhatChanged(
            world, all,
            [&] {
                // Switching off sends the exits at once, ahead of those the step finds. The
                // spare's pairs also come first in contact order, so the expected lines keep the
                // same sequence. It starts switched on, so the first change switches it off.
                spare.SetEnabled(!spare.enabled());
                change.apply();
            },
            lines);
    }
    // Ends the remaining contacts while the journal they write to is still there.
    for (Collider2D* collider : all) {
        collider->SetEnabled(false);
    }
}

// Steps while no collider is a trigger find nothing: the first step with a trigger again reports
// exactly the contacts of the shapes as they are then, whichever of them moved, changed or came and
// went meanwhile, and whichever are back where they were.
TEST_F(PhysicsFixture, StepsWithoutATriggerFindNothingAndTheNextTriggerFindsItsContacts) {
    std::vector<std::string> lines;
    std::vector<Collider2D*> all;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "C" + std::to_string(i);
        all.push_back(&PlaceLoggedCircle(name.c_str(), {1.5f * static_cast<float>(i), 0.0f}, false, lines));
    }
    const auto move = [&](std::size_t i, float x, float y) { all[i]->transform().SetPosition({x, y, 0.0f}); };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"nothing", [] {}},
        {"they crowd together",
         [&] {
             // The circles overlap, but none is a trigger, so both pair lists are empty and the
             // step must log nothing.
             move(1, 0.5f, 0.0f);
             move(3, 3.5f, 0.5f);
         }},
        {"one becomes a trigger", [&] { all[0]->isTrigger = true; }},
        {"another walks into it", [&] { move(2, 0.25f, 0.25f); }},
        {"it is no trigger any more", [&] { all[0]->isTrigger = false; }},
        {"the others move while none is a trigger",
         [&] {
             // Moves made while nothing is reported must not be forgotten: the next trigger has to
             // find the circles where they are then.
             move(1, 9.0f, 0.0f);
             move(4, 0.0f, 1.0f);
         }},
        {"and one goes back where it was", [&] { move(1, 0.5f, 0.0f); }},
        {"a circle is switched off and on",
         [&] {
             // This puts the circle at the end of the registration order without sending a line,
             // since it has no contact to end.
             all[2]->SetEnabled(false);
             all[2]->SetEnabled(true);
         }},
        {"one grows", [&] { static_cast<engine::CircleCollider2D*>(all[3])->radius = 4.0f; }},
        {"the first is a trigger again", [&] { all[0]->isTrigger = true; }},
        {"the grown one is a trigger too and another is hidden",
         [&] {
             // C3 has radius 4 by now and already touches the trigger C0; becoming a trigger adds
             // its pairs with C1 and C2. Hiding C4 ends its contact with C0, and C0 alone hears of
             // it.
             all[3]->isTrigger = true;
             all[4]->gameObject().SetActive(false);
         }},
        {"no trigger again and the hidden one shown",
         [&] {
             // Losing the trigger flag ends contacts just as moving apart does, and C4 comes back
             // to a field without triggers.
             all[0]->isTrigger = false;
             all[3]->isTrigger = false;
             all[4]->gameObject().SetActive(true);
         }},
        {"a trigger on the same places", [&] { all[3]->isTrigger = true; }},
    };
    world.Step(0.02f);
    ASSERT_TRUE(lines.empty());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Both lists come from the shapes themselves, so the expectation does not depend on what
        // earlier steps kept.
        const Pairs before = OverlappingPairs(all);
        change.apply();
        world.Step(0.02f);
        const Pairs after = OverlappingPairs(all);
        std::vector<std::string> expected = StepLines(before, after);
        // The hidden object's own scripts hear nothing of its exits.
        if (!all[4]->gameObject().activeSelf()) {
            std::erase_if(expected, [](const std::string& line) { return line.starts_with("C4-"); });
        }
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(Physics2D::ContactCount(world), static_cast<int>(after.size()));
        lines.clear();
        // A second step finds nothing new.
        world.Step(0.02f);
        // Entries and exits are sent once: with nothing changed in between, the same contacts stay
        // silent.
        EXPECT_TRUE(lines.empty());
        lines.clear();
    }
    for (Collider2D* collider : all) {
        collider->SetEnabled(false);
    }
}

// Still shapes whose layers start or stop ignoring each other between steps: the change shows in the
// next step with a trigger, also when it came while there was none.
TEST_F(PhysicsFixture, StillShapesFollowTheLayersTheyIgnore) {
    std::vector<std::string> lines;
    Collider2D& range = PlaceLoggedCircle("Range", {0.0f, 0.0f}, true, lines);
    Collider2D& near = PlaceLoggedCircle("Near", {1.0f, 0.0f}, false, lines);
    Collider2D& far = PlaceLoggedCircle("Far", {-1.5f, 0.0f}, false, lines);
    // Each circle has a layer of its own, so ignoring one pair of layers switches one contact. The
    // range touches Near at distance 1 and Far at 1.5, while Near and Far are 2.5 apart and do not
    // meet.
    range.gameObject().SetLayer(1);
    near.gameObject().SetLayer(2);
    far.gameObject().SetLayer(3);
    const std::vector<Collider2D*> all{&range, &near, &far};
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"layers 1 and 2 ignore each other", [] { Physics2D::IgnoreLayerCollision(1, 2); }},
        {"and touch again", [] { Physics2D::IgnoreLayerCollision(1, 2, false); }},
        {"an unrelated pair of layers ignores each other", [] { Physics2D::IgnoreLayerCollision(4, 5); }},
        {"layers 3 and 1 ignore each other", [] { Physics2D::IgnoreLayerCollision(3, 1); }},
        {"the range is no trigger", [&] { range.isTrigger = false; }},
        {"layers 1 and 2 ignore each other while no trigger is there",
         [] { Physics2D::IgnoreLayerCollision(1, 2); }},
        {"the range is a trigger again", [&] { range.isTrigger = true; }},
        {"no trigger again, and every layer touches",
         [&] {
             range.isTrigger = false;
             Physics2D::IgnoreLayerCollision(1, 2, false);
             // Named in the order 3 and 1 although the range is on 1: ignoring holds both ways
             // round.
             Physics2D::IgnoreLayerCollision(3, 1, false);
         }},
        {"a trigger again", [&] { range.isTrigger = true; }},
    };
    world.Step(0.02f);
    lines.clear();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ExpectTheStepLogsWhatChanged(world, all, change.apply, lines);
    }
    for (Collider2D* collider : all) {
        collider->SetEnabled(false);
    }
}

// A few shapes moving among many that keep still, or half of them, in fields small enough for the exact
// test of every pair, with boxes tested directly, and swept: each step reports exactly the exits and
// entries the shapes' own tests give.
TEST_F(PhysicsFixture, AFewMovingShapesAmongStillOnesGetExactlyTheirContacts) {
    for (const int size : {8, 40, 300}) {
        SCOPED_TRACE(size);
        // The journal lasts for one field size, so the circles that write to it are switched off
        // at the end of the same pass.
        std::vector<std::string> lines;
        std::vector<Collider2D*> all;
        engine::RandomGenerator random(static_cast<std::uint32_t>(size) + 5u);
        // The square has sides of twice this value and an area of 9 times the size, so each circle
        // has 9 square units on average whatever the size. Larger fields are therefore no more
        // crowded than small ones.
        const float spread = std::sqrt(static_cast<float>(size)) * 1.5f;
        for (int i = 0; i < size; ++i) {
            const std::string name = "S" + std::to_string(size) + "_" + std::to_string(i);
            Collider2D& circle = PlaceLoggedCircle(
                name.c_str(), {random.Range(-spread, spread), random.Range(-spread, spread)}, i % 3 != 1,
                lines);
            all.push_back(&circle);
        }
        world.Step(0.02f);
        lines.clear();
        for (int round = 0; round < 30; ++round) {
            const Pairs before = OverlappingPairs(all);
            // One, two or four shapes move, or every other one; the rest keep still.
            std::vector<std::size_t> moving;
            // Of each four rounds, the first three move one, two and four shapes and the last
            // moves half the field.
            if (round % 4 == 3) {
                for (std::size_t i = static_cast<std::size_t>(round % 2); i < all.size(); i += 2) {
                    moving.push_back(i);
                }
            } else {
                // An index may be drawn twice, and that shape then moves twice. The expectation
                // stays right because it is read from the shapes after the moves.
                for (int m = 0; m < (1 << (round % 4)); ++m) {
                    moving.push_back(static_cast<std::size_t>(random.Range(0, size)));
                }
            }
            for (const std::size_t i : moving) {
                engine::Transform& moved = all[i]->transform();
                const engine::Vector3 at = moved.position();
                moved.SetPosition({at.x + random.Range(-1.5f, 1.5f), at.y + random.Range(-1.5f, 1.5f), 0.0f});
            }
            world.Step(0.02f);
            const Pairs after = OverlappingPairs(all);
            ASSERT_EQ(lines, StepLines(before, after)) << "round " << round;
            ASSERT_EQ(Physics2D::ContactCount(world), static_cast<int>(after.size())) << "round " << round;
            lines.clear();
        }
        // Also takes these circles out of the world's contacts, so that the next size counts its
        // own field alone.
        for (Collider2D* collider : all) {
            collider->SetEnabled(false);
        }
        lines.clear();
    }
}

} // namespace
