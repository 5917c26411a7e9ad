#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {

// The enabled colliders of one world and their trigger contacts.
struct PhysicsScene {
    struct Contact {
        Collider2D* a;
        Collider2D* b;
    };
    enum class ChangeKind { Enter, Exit };
    struct Change {
        ChangeKind kind;
        Contact contact;
    };
    // A collider's place for one step, so the pair loop does not walk the transforms again.
    struct Shape {
        enum class Kind { Circle, Box, Other };
        Kind kind = Kind::Other;
        Vector2 centre;
        Vector2 half;
        float radius = 0.0f;
    };

    World* world = nullptr;
    ListenerId stepListener = 0;
    std::vector<Collider2D*> colliders;
    std::vector<Contact> contacts; // sorted
    std::vector<Contact> found;
    std::vector<Change> changes;
    std::vector<Shape> shapes; // per collider, during a step
    int stepping = 0;          // while above 0 the scene is in use and is not freed

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Step();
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
    const int xa = x.a->GetInstanceID();
    const int ya = y.a->GetInstanceID();
    return xa != ya ? xa < ya : x.b->GetInstanceID() < y.b->GetInstanceID();
}

PhysicsScene::Contact Ordered(Collider2D* a, Collider2D* b) {
    return a->GetInstanceID() < b->GetInstanceID() ? PhysicsScene::Contact{a, b}
                                                   : PhysicsScene::Contact{b, a};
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

PhysicsScene::Shape ShapeOf(const Collider2D& collider) {
    using Kind = PhysicsScene::Shape::Kind;
    if (collider.Is(ComponentKind::CircleCollider2D)) {
        const auto& circle = static_cast<const CircleCollider2D&>(collider);
        return {Kind::Circle, circle.worldCenter(), {}, circle.worldRadius()};
    }
    if (collider.Is(ComponentKind::BoxCollider2D)) {
        const auto& box = static_cast<const BoxCollider2D&>(collider);
        return {Kind::Box, box.worldCenter(), box.worldHalfSize(), 0.0f};
    }
    return {};
}

// The same sums as BoxCollider2D::OverlapCircle.
bool BoxTouchesCircle(const PhysicsScene::Shape& box, const PhysicsScene::Shape& circle) {
    const Vector2 nearest{std::clamp(circle.centre.x, box.centre.x - box.half.x, box.centre.x + box.half.x),
                          std::clamp(circle.centre.y, box.centre.y - box.half.y, box.centre.y + box.half.y)};
    return (circle.centre - nearest).sqrMagnitude() <= circle.radius * circle.radius;
}

// What a.Overlaps(b) answers, from the step's shapes.
bool ShapesOverlap(const PhysicsScene::Shape& a, const PhysicsScene::Shape& b, const Collider2D& colliderA,
                   const Collider2D& colliderB) {
    using Kind = PhysicsScene::Shape::Kind;
    if (a.kind == Kind::Other || b.kind == Kind::Other) {
        return colliderA.Overlaps(colliderB);
    }
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float reach = a.radius + b.radius;
        return (b.centre - a.centre).sqrMagnitude() <= reach * reach;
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

void PhysicsScene::Add(Collider2D& collider) {
    colliders.push_back(&collider);
    collider.scene_ = this;
}

void PhysicsScene::Remove(Collider2D& collider) {
    std::erase(colliders, &collider);
    collider.scene_ = nullptr;
    // Its contacts end now; the exits go out after the list is consistent again.
    std::size_t kept = 0;
    std::vector<Contact> ended;
    for (const Contact& contact : contacts) {
        if (contact.a == &collider || contact.b == &collider) {
            ended.push_back(contact);
        } else {
            contacts[kept++] = contact;
        }
    }
    contacts.resize(kept);
    for (const Contact& contact : ended) {
        Send(ChangeKind::Exit, *contact.a, *contact.b);
    }
}

void PhysicsScene::Step() {
    found.clear();
    shapes.clear();
    for (const Collider2D* collider : colliders) {
        shapes.push_back(ShapeOf(*collider));
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D& a = *colliders[i];
            Collider2D& b = *colliders[j];
            if ((a.isTrigger || b.isTrigger) && LayersTouch(a.gameObject().layer(), b.gameObject().layer()) &&
                ShapesOverlap(shapes[i], shapes[j], a, b)) {
                found.push_back(Ordered(&a, &b));
            }
        }
    }
    std::sort(found.begin(), found.end(), Less);
    changes.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < contacts.size() || j < found.size()) {
        if (j == found.size() || (i < contacts.size() && Less(contacts[i], found[j]))) {
            changes.push_back({ChangeKind::Exit, contacts[i++]});
        } else if (i == contacts.size() || Less(found[j], contacts[i])) {
            changes.push_back({ChangeKind::Enter, found[j++]});
        } else {
            ++i;
            ++j;
        }
    }
    contacts.swap(found);
    ++stepping;
    // Exits first. A script may switch a collider off meanwhile: its exits then went out already.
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
        // Scenes of worlds that have no colliders left are freed here, never while one steps.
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
        // The world may be going away: leave its step and forget it.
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

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask) {
    std::size_t count = 0;
    for (Collider2D* collider : CurrentColliders()) {
        if (count == results.size()) {
            break;
        }
        if (Queryable(*collider, layerMask) && collider->OverlapCircle(point, radius)) {
            results[count++] = collider;
        }
    }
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
        // Insert in distance order; a full buffer drops its farthest hit.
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
}

} // namespace engine
