#pragma once

#include "engine/Bounds.h"
#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace detail {
struct PhysicsScene;
}

// A 2D shape of the physics, placed by its object's transform (rotation is ignored: circles and
// axis-aligned boxes). A trigger reports other colliders entering and leaving it to the scripts of both
// objects (OnTriggerEnter2D / OnTriggerExit2D, checked once per physics step); disabling a collider
// ends its contacts with an exit.
class Collider2D : public MonoBehaviour {
public:
    bool isTrigger = false;
    Vector2 offset;

    // The centre in world space.
    Vector2 worldCenter() const { return Placed().centre; }
    // The world box around the shape.
    virtual Bounds bounds() const = 0;
    virtual bool OverlapPoint(Vector2 point) const = 0;
    // Touching counts.
    virtual bool OverlapCircle(Vector2 center, float radius) const = 0;
    virtual bool Overlaps(const Collider2D& other) const = 0;
    // The first point along the ray within `maxDistance`; a ray that starts inside hits at its origin,
    // facing back along the ray.
    virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                         Vector2& normal) const = 0;

protected:
    // The centre and scale worked out for one version of the transform's world values and one offset;
    // a copied collider works them out again.
    struct Placement {
        std::uint64_t version = 0; // the transform's versions start at 1
        Vector2 offset;
        Vector2 centre;
        Vector2 axisScale;
        // The world scale and rotation the axis scale and `finiteTurn` were worked out for: a moving
        // object keeps them for many versions.
        Vector3 scale;
        Quaternion rotation;
        bool turnKnown = false;
        bool finiteTurn = false; // every part of the scale and the rotation is finite
        Placement() = default;
        Placement(const Placement& /*other*/) {}
        Placement& operator=(const Placement& /*other*/) {
            version = 0;
            turnKnown = false;
            return *this;
        }
    };

    void OnEnable() override;
    void OnDisable() override;
    // Kept while the transform's world values and the offset keep their bits: the sums would come out the
    // same.
    const Placement& Placed() const {
        const Transform& placed = transform();
        if (placed.worldVersion() != placement_.version ||
            std::memcmp(&offset, &placement_.offset, sizeof(Vector2)) != 0) {
            Place(placed);
        }
        return placement_;
    }
    // How much the object's scale stretches the shape (the larger of x and y).
    static float ScaleFactorOf(const Placement& placed) {
        return std::max(placed.axisScale.x, placed.axisScale.y);
    }
    float ScaleFactor() const { return ScaleFactorOf(Placed()); }
    Vector2 AxisScale() const { return Placed().axisScale; }

private:
    friend struct detail::PhysicsScene;
    void Place(const Transform& placed) const;
    void NoteTurn(const Transform& placed) const;
    Vector2 CentreFor(const Transform& placed) const;

    detail::PhysicsScene* scene_ = nullptr;
    // Registered since the scene's last step, and whether its shape in that step was not the one before.
    bool freshInScene_ = true;
    bool movedInStep_ = true;
    mutable Placement placement_;
};

} // namespace engine
