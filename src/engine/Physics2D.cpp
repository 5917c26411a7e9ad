#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace engine {

namespace detail {

constexpr float Infinity = std::numeric_limits<float>::infinity();

// The enabled colliders of one world and their trigger contacts.
struct PhysicsScene {
    // With the colliders' ids, which order the contacts.
    struct Contact {
        Collider2D* a;
        Collider2D* b;
        int idA;
        int idB;
    };
    enum class ChangeKind { Enter, Exit };
    // With the place in the last step's contacts the change is at: an exit's own place, the place an
    // entry goes in front of.
    struct Change {
        ChangeKind kind;
        Contact contact;
        std::size_t at;
    };
    // A collider's place for one step, so the pair loop does not walk the transforms again. A step keeps
    // its shapes in the order of the colliders' instance ids, so that pairs taken in that order come out
    // as sorted contacts.
    struct Shape {
        enum class Kind { Circle, Box, Other };
        Kind kind = Kind::Other;
        Vector2 centre;
        Vector2 half;
        float radius = 0.0f;
        bool trigger = false;
        int layer = 0;
        // The layers this one does not touch, and its own layer's bit (none for a layer out of range,
        // which touches every other).
        std::uint32_t ignores = 0;
        std::uint32_t layerBit = 0;
        Collider2D* collider = nullptr;
        std::uint32_t listIndex = 0; // in the registration order
        int id = 0;
        // Not the very shape its collider had in the last step, so its pairs are tested again.
        bool moved = true;
        // What the centre and size were worked out from: the transform's world values (by their version,
        // which starts at 1), the offset and the radius (x) or size. While all keep their bits the shape
        // would come out the same, so it is not placed again.
        std::uint64_t placedVersion = 0;
        Vector2 placedOffset{};
        Vector2 placedExtent{};
    };

    // A box around a shape, a little larger than it, for the broad phase.
    struct Extent {
        float low;
        float high;
        float lowAcross;
        float highAcross;
        std::uint32_t index;
        bool bounded;
    };

    World* world = nullptr;
    ListenerId stepListener = 0;
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts; // sorted
    std::vector<Contact> found;
    std::vector<Change> changes;
    std::vector<Contact> endedScratch; // the contacts a removal ends, kept between removals
    std::vector<Shape> shapes;         // per collider, during a step
    std::vector<Shape> lastShapes;     // those of the last step
    std::vector<std::uint32_t> movedShapes;
    std::vector<Contact> merged;
    std::vector<Extent> boxes;            // per collider, during a step
    std::vector<Extent> extents;          // the bounded boxes sorted along the sweep axis
    std::vector<std::uint32_t> unbounded; // colliders without a finite box: tested against every other
    std::vector<std::uint32_t> triggers;
    std::vector<std::uint32_t> byId; // the colliders' places in the list, in the order of their ids
    std::uint64_t ignoredSeen = 0;   // the count of changes of the ignored layers the shapes were made with
    bool byIdStale = true;
    struct {
        Vector2 low;
        Vector2 high;
    } spread;         // of the bounded boxes' centres
    int stepping = 0; // while above 0 the scene is in use and is not freed

    static Shape ShapeOf(const Collider2D& collider);
    static Vector2 ExtentOf(Shape::Kind kind, const Collider2D& collider);
    static void NotePlaced(Shape& shape, const Collider2D& collider);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step();
    std::size_t PlaceShapes();
    std::size_t ReplaceShapes();
    static bool Replace(Shape& shape, bool sameIgnored, const std::array<std::uint32_t, 32>& ignored);
    void FindContacts();
    void ApplyChanges();
    template <class Meets>
    void TestCandidates(bool byTriggers, Meets meets);
    template <bool byTriggers, class Meets>
    void TestCandidatesOf(const std::vector<std::uint32_t>& listed, Meets meets);
    void BuildBoxes();
    void SweepContacts();
    void TestPair(std::size_t i, std::size_t j);
    bool Registered(const Collider2D& collider) const { return collider.scene_ == this; }
};

} // namespace detail

namespace {

using detail::PhysicsScene;

struct Settings {
    bool queriesHitTriggers = true;
    std::array<std::uint32_t, 32> ignored{}; // bit b of entry a: layers a and b do not touch
};

Settings& Config() {
    static Settings settings;
    return settings;
}

// Counts every change of the ignored layers, the reset included.
std::uint64_t& IgnoredVersion() {
    static std::uint64_t version = 0;
    return version;
}

std::vector<std::unique_ptr<PhysicsScene>>& Scenes() {
    static std::vector<std::unique_ptr<PhysicsScene>> scenes;
    return scenes;
}

PhysicsScene* SceneOf(const World* world) {
    for (const auto& scene : Scenes()) {
        if (scene->world == world) {
            return scene.get();
        }
    }
    return nullptr;
}

bool Less(const PhysicsScene::Contact& x, const PhysicsScene::Contact& y) {
    return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB;
}

bool LayersTouch(int layer1, int layer2) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        return true;
    }
    return (Config().ignored[static_cast<std::size_t>(layer1)] & (1u << layer2)) == 0;
}

bool InMask(const Collider2D& collider, int layerMask) {
    const int layer = collider.gameObject().layer();
    return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(layerMask) & (1u << layer)) != 0;
}

bool Queryable(const Collider2D& collider, int layerMask) {
    return InMask(collider, layerMask) && (Config().queriesHitTriggers || !collider.isTrigger);
}

const std::vector<Collider2D*>& CurrentColliders() {
    static const std::vector<Collider2D*> none;
    const PhysicsScene* scene = SceneOf(World::Current());
    return scene != nullptr ? scene->colliders : none;
}

// The same sums as BoxCollider2D::OverlapCircle.
bool BoxTouchesCircle(const PhysicsScene::Shape& box, const PhysicsScene::Shape& circle) {
    const Vector2 nearest{std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x),
                          std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y)};
    return (circle.centre - nearest).sqrMagnitude() <= circle.radius * circle.radius;
}

// What the colliders' own Overlaps answers, from the
// step's shapes (the sums do not depend on which comes
// first); other shapes are asked in the registration
// order.
inline bool ShapesOverlap(const PhysicsScene::Shape& a, const PhysicsScene::Shape& b) {
    using Kind = PhysicsScene::Shape::Kind;
    // Two circles, the usual pair, on one test of both kinds.
    static_assert(static_cast<unsigned>(Kind::Circle) == 0);
    if ((static_cast<unsigned>(a.kind) | static_cast<unsigned>(b.kind)) == 0) {
        const float reach = a.radius + b.radius;
        return (b.centre - a.centre).sqrMagnitude() <= reach * reach;
    }
    if (a.kind == Kind::Other || b.kind == Kind::Other) {
        return a.listIndex < b.listIndex ? a.collider->Overlaps(*b.collider)
                                         : b.collider->Overlaps(*a.collider);
    }
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        const Vector2 d = b.centre - a.centre;
        const Vector2 reach = a.half + b.half;
        return std::fabs(d.x) <= reach.x && std::fabs(d.y) <= reach.y;
    }
    return a.kind == Kind::Box ? BoxTouchesCircle(a, b) : BoxTouchesCircle(b, a);
}

void Send(PhysicsScene::ChangeKind kind, Collider2D& a, Collider2D& b) {
    World& world = a.gameObject().world();
    if (kind == PhysicsScene::ChangeKind::Enter) {
        world.SendTriggerEnter2D(a.gameObject(), b);
        world.SendTriggerEnter2D(b.gameObject(), a);
    } else {
        world.SendTriggerExit2D(a.gameObject(), b);
        world.SendTriggerExit2D(b.gameObject(), a);
    }
}

} // namespace

namespace detail {

// The same sums as the colliders' own worldCenter,
// worldRadius and worldHalfSize, from one read of the kept
// placement.
[[gnu::always_inline]] inline PhysicsScene::Shape PhysicsScene::ShapeOf(const Collider2D& collider) {
    using Kind = Shape::Kind;
    if (collider.Is(ComponentKind::CircleCollider2D)) {
        const Collider2D::Placement& placed = collider.Placed();
        const float radius = static_cast<const CircleCollider2D&>(collider).radius;
        return {Kind::Circle, placed.centre, {}, radius * Collider2D::ScaleFactorOf(placed)};
    }
    if (collider.Is(ComponentKind::BoxCollider2D)) {
        const Collider2D::Placement& placed = collider.Placed();
        const Vector2 size = static_cast<const BoxCollider2D&>(collider).size;
        return {Kind::Box, placed.centre, Vector2::Scale(size, placed.axisScale) * 0.5f, 0.0f};
    }
    return {};
}

// A circle's own radius (as x) or a box's own size: what its shape's size is worked out from.
Vector2 PhysicsScene::ExtentOf(Shape::Kind kind, const Collider2D& collider) {
    return kind == Shape::Kind::Circle ? Vector2{static_cast<const CircleCollider2D&>(collider).radius, 0.0f}
                                       : static_cast<const BoxCollider2D&>(collider).size;
}

// What ShapeOf worked the shape out from, so that the next steps place it again only when that changes.
void PhysicsScene::NotePlaced(Shape& shape, const Collider2D& collider) {
    if (shape.kind == Shape::Kind::Other) {
        return;
    }
    shape.placedVersion = collider.transform().worldVersion();
    shape.placedOffset = collider.offset;
    shape.placedExtent = ExtentOf(shape.kind, collider);
}

void PhysicsScene::Add(Collider2D& collider) {
    colliders.push_back(&collider);
    collider.scene_ = this;
    collider.freshInScene_ = true;
    byIdStale = true;
}

void PhysicsScene::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
    collider.scene_ = nullptr;
    byIdStale = true;
    // Its contacts end now; the exits go out after the
    // list is consistent again. The ended ones go into the
    // kept buffer; a removal from an exit's script finds it
    // taken and makes its own.
    std::size_t kept = 0;
    std::vector<Contact> ended;
    ended.swap(endedScratch);
    ended.clear();
    for (const Contact& contact : contacts) {
        if (contact.a == &collider || contact.b == &collider) {
            ended.push_back(contact);
        } else {
            contacts[kept++] = contact;
        }
    }
    contacts.resize(kept);
    // In use while the scripts run: the scene is not freed under the loop.
    ++stepping;
    for (const Contact& contact : ended) {
        Send(ChangeKind::Exit, *contact.a, *contact.b);
    }
    --stepping;
    if (ended.capacity() > endedScratch.capacity()) {
        endedScratch.swap(ended);
    }
}

// The pair test of shapes i < j, so the first has the
// lower id; the callers took only pairs with a trigger.
// Ignored layers go both ways.
[[gnu::always_inline]] inline void PhysicsScene::TestPair(std::size_t i, std::size_t j) {
    const Shape& first = shapes[i];
    const Shape& second = shapes[j];
    if ((first.ignores & second.layerBit) == 0 && ShapesOverlap(first, second)) {
        found.push_back({first.collider, second.collider, first.id, second.id});
    }
}

// Only pairs with a trigger and a moved shape count. When
// there are few such pairs, each gets the exact test at
// once. With more, only pairs whose boxes meet get it: by
// testing the boxes directly while there are not too many,
// along a sorted sweep otherwise. The boxes are a little
// larger than the shapes, so that no pair the exact sums
// accept is left out. The direct tests take the pairs in
// the shapes' order, so their contacts come out sorted; the
// sweep's are sorted afterwards.
void PhysicsScene::FindContacts() {
    const std::size_t count = shapes.size();
    const Shape* const shape = shapes.data();
    std::size_t triggerCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        triggerCount += shape[i].trigger ? 1 : 0;
    }
    // The list of the triggers is only walked when there are fewer of them than moved shapes.
    const bool byTriggers = triggerCount <= movedShapes.size();
    if (byTriggers) {
        triggers.clear();
        for (std::size_t i = 0; i < count; ++i) {
            if (shape[i].trigger) {
                triggers.push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    const std::size_t fewer = std::min(triggerCount, movedShapes.size());
    if (fewer * count > 32768) {
        BuildBoxes();
        SweepContacts();
        std::sort(found.begin(), found.end(), Less);
        return;
    }
    // Below this many pairs, building the boxes costs more
    // than the exact tests they could spare.
    constexpr std::size_t directPairs = 64;
    if (fewer * count <= directPairs) {
        TestCandidates(byTriggers, [](std::size_t, std::size_t) { return true; });
        return;
    }
    BuildBoxes();
    // The boxes are read through a local pointer: the
    // contacts the tests add cannot move them.
    const Extent* const box = boxes.data();
    TestCandidates(byTriggers, [box](std::size_t i, std::size_t j) {
        const Extent& x = box[i];
        const Extent& y = box[j];
        return !x.bounded || !y.bounded ||
               (y.low <= x.high && x.low <= y.high && y.lowAcross <= x.highAcross &&
                x.lowAcross <= y.highAcross);
    });
}

// Every pair with a trigger and a moved shape once, in the
// shapes' order. A pair needs one shape of the shorter of
// the two lists: a shape of it is tested against every later
// shape, any other only against the later shapes of the list.
template <class Meets>
void PhysicsScene::TestCandidates(bool byTriggers, Meets meets) {
    if (byTriggers) {
        TestCandidatesOf<true>(triggers, meets);
    } else {
        TestCandidatesOf<false>(movedShapes, meets);
    }
}

template <bool byTriggers, class Meets>
void PhysicsScene::TestCandidatesOf(const std::vector<std::uint32_t>& listed, Meets meets) {
    // The pair tests only add contacts: the shapes and the
    // list are read through local pointers.
    const Shape* const shape = shapes.data();
    const std::size_t count = shapes.size();
    const std::uint32_t* const list = listed.data();
    const std::size_t listCount = listed.size();
    const auto inList = [](const Shape& each) { return byTriggers ? each.trigger : each.moved; };
    const auto other = [](const Shape& each) { return byTriggers ? each.moved : each.trigger; };
    std::size_t later = 0; // the first shape of the list after i
    for (std::size_t i = 0; i < count && later < listCount; ++i) {
        if (list[later] == i) {
            ++later;
        }
        const bool alsoOther = other(shape[i]);
        if (inList(shape[i])) {
            for (std::size_t j = i + 1; j < count; ++j) {
                if ((alsoOther || other(shape[j])) && meets(i, j)) {
                    TestPair(i, j);
                }
            }
        } else {
            for (std::size_t n = later; n < listCount; ++n) {
                const std::size_t j = list[n];
                if ((alsoOther || other(shape[j])) && meets(i, j)) {
                    TestPair(i, j);
                }
            }
        }
    }
}

// Each collider's box, the colliders without a finite one,
// and how far the centres spread on each axis.
void PhysicsScene::BuildBoxes() {
    using Kind = Shape::Kind;
    boxes.clear();
    unbounded.clear();
    spread = {{Infinity, Infinity}, {-Infinity, -Infinity}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        const auto index = static_cast<std::uint32_t>(i);
        if (shape.kind != Kind::Other) {
            const Vector2 reach = shape.kind == Kind::Circle
                                      ? Vector2{std::fabs(shape.radius), std::fabs(shape.radius)}
                                      : Vector2{std::fabs(shape.half.x), std::fabs(shape.half.y)};
            const Vector2 pad =
                (Vector2{std::fabs(shape.centre.x), std::fabs(shape.centre.y)} + reach) * 1e-5f;
            const Vector2 from = shape.centre - reach - pad;
            const Vector2 to = shape.centre + reach + pad;
            if (std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) &&
                std::isfinite(to.y)) {
                boxes.push_back({from.x, to.x, from.y, to.y, index, true});
                spread.low = {std::min(spread.low.x, shape.centre.x), std::min(spread.low.y, shape.centre.y)};
                spread.high = {std::max(spread.high.x, shape.centre.x),
                               std::max(spread.high.y, shape.centre.y)};
                continue;
            }
        }
        boxes.push_back({0.0f, 0.0f, 0.0f, 0.0f, index, false});
        unbounded.push_back(index);
    }
}

void PhysicsScene::SweepContacts() {
    extents.clear();
    for (const Extent& each : boxes) {
        if (each.bounded) {
            extents.push_back(each);
        }
    }
    // Sweep along the axis the shapes spread more on.
    if (spread.high.y - spread.low.y > spread.high.x - spread.low.x) {
        for (Extent& extent : extents) {
            std::swap(extent.low, extent.lowAcross);
            std::swap(extent.high, extent.highAcross);
        }
    }
    std::sort(extents.begin(), extents.end(), [](const Extent& x, const Extent& y) {
        return x.low != y.low ? x.low < y.low : x.index < y.index;
    });
    for (std::size_t m = 0; m < extents.size(); ++m) {
        const Extent& first = extents[m];
        for (std::size_t n = m + 1; n < extents.size() && extents[n].low <= first.high; ++n) {
            const Extent& second = extents[n];
            const Shape& x = shapes[first.index];
            const Shape& y = shapes[second.index];
            if (second.lowAcross <= first.highAcross && first.lowAcross <= second.highAcross &&
                (x.trigger || y.trigger) && (x.moved || y.moved)) {
                TestPair(std::min(first.index, second.index), std::max(first.index, second.index));
            }
        }
    }
    for (std::size_t u = 0; u < unbounded.size(); ++u) {
        const std::size_t i = unbounded[u];
        for (std::size_t j = 0; j < shapes.size(); ++j) {
            // A pair of two unbounded ones is tested once,
            // from the first of them.
            const bool twice = j == i || (!boxes[j].bounded && j < i);
            if (!twice && (shapes[i].trigger || shapes[j].trigger) && (shapes[i].moved || shapes[j].moved)) {
                TestPair(std::min(i, j), std::max(i, j));
            }
        }
    }
}

// A shape's place for this step written over the one of
// the same collider in the last step; whether anything the
// pair test reads differs. The values are ShapeOf's; the
// layers a shape ignores are looked up again when its
// layer or the table changed.
[[gnu::always_inline]] inline bool PhysicsScene::Replace(Shape& shape, bool sameIgnored,
                                                         const std::array<std::uint32_t, 32>& ignored) {
    using Kind = Shape::Kind;
    const auto differ = [](const auto& u, const auto& v) { return std::memcmp(&u, &v, sizeof(u)) != 0; };
    const Collider2D& collider = *shape.collider;
    bool moved = collider.freshInScene_;
    // Whether the inputs of the shape's place differ from those it was made from; they are noted.
    const auto placeAgain = [&shape, &collider, &differ] {
        if (collider.transform().worldVersion() == shape.placedVersion &&
            !differ(collider.offset, shape.placedOffset) &&
            !differ(ExtentOf(shape.kind, collider), shape.placedExtent)) {
            return false;
        }
        NotePlaced(shape, collider);
        return true;
    };
    if (shape.kind == Kind::Circle) {
        // A circle keeps no half size, and a box no radius.
        if (placeAgain()) {
            const Collider2D::Placement& placed = collider.Placed();
            const float radius =
                static_cast<const CircleCollider2D&>(collider).radius * Collider2D::ScaleFactorOf(placed);
            moved = moved || differ(shape.centre, placed.centre) || differ(shape.radius, radius);
            shape.centre = placed.centre;
            shape.radius = radius;
        }
    } else if (shape.kind == Kind::Box) {
        if (placeAgain()) {
            const Collider2D::Placement& placed = collider.Placed();
            const Vector2 half =
                Vector2::Scale(static_cast<const BoxCollider2D&>(collider).size, placed.axisScale) * 0.5f;
            moved = moved || differ(shape.centre, placed.centre) || differ(shape.half, half);
            shape.centre = placed.centre;
            shape.half = half;
        }
    } else {
        moved = true;
    }
    const bool trigger = collider.isTrigger;
    const int layer = collider.gameObject().layer();
    if (trigger != shape.trigger || layer != shape.layer) {
        moved = true;
        shape.trigger = trigger;
        shape.layer = layer;
    } else if (sameIgnored) {
        shape.moved = moved;
        return moved;
    }
    std::uint32_t ignores = 0;
    std::uint32_t layerBit = 0;
    if (layer >= 0 && layer <= 31) {
        ignores = ignored[static_cast<std::size_t>(layer)];
        layerBit = 1u << layer;
    }
    moved = moved || ignores != shape.ignores || layerBit != shape.layerBit;
    shape.ignores = ignores;
    shape.layerBit = layerBit;
    shape.moved = moved;
    return moved;
}

// The shapes of the colliders of the last step, in the same
// order, each over its own.
std::size_t PhysicsScene::ReplaceShapes() {
    const auto& ignored = Config().ignored;
    const bool sameIgnored = IgnoredVersion() == ignoredSeen;
    movedShapes.resize(shapes.size());
    std::uint32_t* const movedOut = movedShapes.data();
    Shape* const shape = shapes.data();
    const std::size_t count = shapes.size();
    std::size_t moved = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool changed = Replace(shape[i], sameIgnored, ignored);
        Collider2D& collider = *shape[i].collider;
        collider.freshInScene_ = false;
        collider.movedInStep_ = changed;
        movedOut[moved] = static_cast<std::uint32_t>(i);
        moved += changed ? 1 : 0;
    }
    ignoredSeen = IgnoredVersion();
    movedShapes.resize(moved);
    return moved;
}

// The shapes of this step in the order of the ids. A shape
// is moved unless its collider stayed registered since the
// last step and has a shape of the very same bits: two such
// shapes meet exactly as they did then. Answers how many
// moved.
std::size_t PhysicsScene::PlaceShapes() {
    // Without a collider added or removed since the last
    // step, the shapes are those of the same colliders in the
    // same order.
    if (!byIdStale) {
        return ReplaceShapes();
    }
    lastShapes.swap(shapes);
    byId.resize(colliders.size());
    std::iota(byId.begin(), byId.end(), 0u);
    std::sort(byId.begin(), byId.end(), [this](std::uint32_t x, std::uint32_t y) {
        return colliders[x]->GetInstanceID() < colliders[y]->GetInstanceID();
    });
    byIdStale = false;
    shapes.resize(byId.size());
    const auto& ignored = Config().ignored;
    const bool sameIgnored = IgnoredVersion() == ignoredSeen;
    ignoredSeen = IgnoredVersion();
    movedShapes.resize(byId.size());
    std::size_t moved = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < byId.size(); ++i) {
        const std::uint32_t listIndex = byId[i];
        Collider2D& collider = *colliders[listIndex];
        const int id = collider.GetInstanceID();
        while (last < lastShapes.size() && lastShapes[last].id < id) {
            ++last;
        }
        const bool kept =
            last < lastShapes.size() && lastShapes[last].id == id && lastShapes[last].collider == &collider;
        Shape& next = shapes[i];
        if (kept) {
            // Its shape of the last step, placed again only if what it was worked out from changed.
            next = lastShapes[last];
            next.listIndex = listIndex;
            Replace(next, sameIgnored, ignored);
        } else {
            next = ShapeOf(collider);
            NotePlaced(next, collider);
            next.collider = &collider;
            next.listIndex = listIndex;
            next.id = id;
            next.trigger = collider.isTrigger;
            next.layer = collider.gameObject().layer();
            if (next.layer >= 0 && next.layer <= 31) {
                next.ignores = ignored[static_cast<std::size_t>(next.layer)];
                next.layerBit = 1u << next.layer;
            }
            next.moved = true;
        }
        collider.freshInScene_ = false;
        collider.movedInStep_ = next.moved;
        if (next.moved) {
            movedShapes[moved++] = static_cast<std::uint32_t>(i);
        }
    }
    movedShapes.resize(moved);
    return moved;
}

// The contacts of this step: the last step's without the
// exits, with the entries, in contact order. The changes are
// in contact order, so their places only grow; the runs of
// contacts between them are copied whole.
void PhysicsScene::ApplyChanges() {
    merged.clear();
    const Contact* const last = contacts.data();
    std::size_t from = 0;
    for (const Change& change : changes) {
        merged.insert(merged.end(), last + from, last + change.at);
        if (change.kind == ChangeKind::Exit) {
            from = change.at + 1;
        } else {
            merged.push_back(change.contact);
            from = change.at;
        }
    }
    merged.insert(merged.end(), last + from, last + contacts.size());
    contacts.swap(merged);
}

void PhysicsScene::Step() {
    // Without a trigger no pair can touch, so with no
    // contacts to end the step changes nothing. The shapes
    // stay those of the last step that placed them, with
    // whose contacts the next one compares.
    if (contacts.empty() &&
        std::none_of(colliders.begin(), colliders.end(), [](const Collider2D* c) { return c->isTrigger; })) {
        return;
    }
    if (PlaceShapes() == 0) {
        // Nothing moved: the contacts are the last step's.
        return;
    }
    found.clear();
    FindContacts();
    assert(std::is_sorted(found.begin(), found.end(), Less));
    // Only contacts with a moved shape can end, and only
    // those found can begin.
    changes.clear();
    const auto withMoved = [](const Contact& contact) {
        return contact.a->movedInStep_ || contact.b->movedInStep_;
    };
    // Neither list changes here: their sizes and elements
    // are read once.
    const Contact* const last = contacts.data();
    const Contact* const now = found.data();
    const std::size_t lastCount = contacts.size();
    const std::size_t nowCount = found.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < lastCount && !withMoved(last[i])) {
            ++i;
        }
        if (i == lastCount && j == nowCount) {
            break;
        }
        if (j == nowCount || (i < lastCount && Less(last[i], now[j]))) {
            changes.push_back({ChangeKind::Exit, last[i], i});
            ++i;
        } else if (i == lastCount || Less(now[j], last[i])) {
            // The unmoved contacts passed over may lie on either side of it.
            const std::size_t at =
                static_cast<std::size_t>(std::lower_bound(last, last + lastCount, now[j], Less) - last);
            changes.push_back({ChangeKind::Enter, now[j], at});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // Most steps find the contacts of the last one.
    if (changes.empty()) {
        return;
    }
    ApplyChanges();
    ++stepping;
    // Exits first. A script may switch a collider off
    // meanwhile: its exits then went out already.
    for (const ChangeKind kind : {ChangeKind::Exit, ChangeKind::Enter}) {
        for (const Change& change : changes) {
            if (change.kind != kind || !Registered(*change.contact.a) || !Registered(*change.contact.b)) {
                continue;
            }
            const bool stillThere =
                std::binary_search(contacts.begin(), contacts.end(), change.contact, Less);
            if (kind == ChangeKind::Exit || stillThere) {
                Send(kind, *change.contact.a, *change.contact.b);
            }
        }
    }
    --stepping;
}

} // namespace detail

void Collider2D::OnEnable() {
    World* world = &gameObject().world();
    PhysicsScene* scene = SceneOf(world);
    if (scene == nullptr) {
        // Scenes of worlds that have no colliders left are
        // freed here, never while one steps.
        std::erase_if(Scenes(), [](const auto& s) { return s->world == nullptr && s->stepping == 0; });
        auto created = std::make_unique<PhysicsScene>();
        created->world = world;
        created->stepListener = world->onPhysicsStep.AddListener([world] { Physics2D::Simulate(*world); });
        scene = created.get();
        Scenes().push_back(std::move(created));
    }
    scene->Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsScene* scene = scene_;
    if (scene == nullptr) {
        return;
    }
    scene->Remove(*this);
    if (scene->colliders.empty() && scene->world != nullptr) {
        // The world may be going away: leave its step and
        // forget it.
        scene->world->onPhysicsStep.RemoveListener(scene->stepListener);
        scene->world = nullptr;
    }
}

bool Physics2D::queriesHitTriggers() {
    return Config().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool value) {
    Config().queriesHitTriggers = value;
}

namespace {

// Queryable and touching the circle, with the settings read once (a full buffer ends the walk in the
// caller).
template <bool hitTriggers>
std::size_t CollectTouchingCircle(const std::vector<Collider2D*>& colliders, Vector2 point, float radius,
                                  std::span<Collider2D*> results, std::uint32_t mask) {
    std::size_t count = 0;
    if (results.empty()) {
        return 0;
    }
    for (Collider2D* collider : colliders) {
        const int layer = collider->gameObject().layer();
        if (layer < 0 || layer > 31 || (mask & (1u << layer)) == 0 || (!hitTriggers && collider->isTrigger)) {
            continue;
        }
        // Circles, the usual case, without the virtual call.
        const bool touches =
            collider->Is(ComponentKind::CircleCollider2D)
                ? static_cast<const CircleCollider2D*>(collider)->TouchesCircle(point, radius)
                : collider->OverlapCircle(point, radius);
        if (touches) {
            results[count++] = collider;
            if (count == results.size()) {
                break;
            }
        }
    }
    return count;
}

} // namespace

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask) {
    const std::vector<Collider2D*>& colliders = CurrentColliders();
    const auto mask = static_cast<std::uint32_t>(layerMask);
    const std::size_t count = Config().queriesHitTriggers
                                  ? CollectTouchingCircle<true>(colliders, point, radius, results, mask)
                                  : CollectTouchingCircle<false>(colliders, point, radius, results, mask);
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    std::array<Collider2D*, 1> one{};
    return OverlapCircleNonAlloc(point, radius, one, layerMask) > 0 ? one[0] : nullptr;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    std::size_t count = 0;
    for (Collider2D* collider : CurrentColliders()) {
        if (count == results.size()) {
            break;
        }
        if (Queryable(*collider, layerMask) && collider->OverlapPoint(point)) {
            results[count++] = collider;
        }
    }
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::array<Collider2D*, 1> one{};
    return OverlapPointNonAlloc(point, one, layerMask) > 0 ? one[0] : nullptr;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance, int layerMask) {
    if (results.empty()) {
        return 0;
    }
    const Vector2 along = direction.normalized();
    const float maxDistance = std::max(0.0f, distance);
    std::size_t count = 0;
    for (Collider2D* collider : CurrentColliders()) {
        float at = 0.0f;
        Vector2 normal;
        if (!Queryable(*collider, layerMask) || !collider->Raycast(origin, along, maxDistance, at, normal)) {
            continue;
        }
        const RaycastHit2D hit{collider, origin + along * at, normal, at,
                               std::isinf(maxDistance) || maxDistance == 0.0f ? 0.0f : at / maxDistance};
        // Insert in distance order; a full buffer drops
        // its farthest hit.
        std::size_t slot = count < results.size() ? count++ : results.size();
        while (slot > 0 && results[slot - 1].distance > hit.distance) {
            if (slot < results.size()) {
                results[slot] = results[slot - 1];
            }
            --slot;
        }
        if (slot < results.size()) {
            results[slot] = hit;
        }
    }
    return static_cast<int>(count);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::array<RaycastHit2D, 1> one{};
    return RaycastNonAlloc(origin, direction, one, distance, layerMask) > 0 ? one[0] : RaycastHit2D{};
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        return;
    }
    auto& ignored = Config().ignored;
    ++IgnoredVersion();
    const auto a = static_cast<std::size_t>(layer1);
    const auto b = static_cast<std::size_t>(layer2);
    if (ignore) {
        ignored[a] |= 1u << layer2;
        ignored[b] |= 1u << layer1;
    } else {
        ignored[a] &= ~(1u << layer2);
        ignored[b] &= ~(1u << layer1);
    }
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !LayersTouch(layer1, layer2);
}

void Physics2D::Simulate(World& world) {
    if (PhysicsScene* scene = SceneOf(&world)) {
        scene->Step();
    }
}

int Physics2D::ContactCount(const World& world) {
    const PhysicsScene* scene = SceneOf(&world);
    return scene != nullptr ? static_cast<int>(scene->contacts.size()) : 0;
}

void Physics2D::Reset() {
    Config() = Settings{};
    ++IgnoredVersion();
}

} // namespace engine
