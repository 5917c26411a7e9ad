#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

// Placement of a game object (position, rotation, scale relative to its parent) and its place in the
// hierarchy. The children are kept in sibling order, which is also their drawing order.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // With `worldPositionStays` the object keeps its world placement; otherwise its local values stay.
    // Making an object a child of itself or of its own descendant is refused with a logged error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    const Transform& root() const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (with a logged error) when the index is out of range.
    Transform* GetChild(int index) const;
    // A descendant by name, "a/b" walking down one level per name; null when there is none.
    Transform* Find(std::string_view path) const;
    // True for the transform itself and for every descendant of `ancestor`.
    bool IsChildOf(const Transform& ancestor) const;

    // A hint of how many children will come: the child list reserves room for them.
    int hierarchyCapacity() const { return hierarchyCapacity_; }
    void SetHierarchyCapacity(int capacity);

    int GetSiblingIndex() const;
    // Clamped to the range of siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated, unevenly scaled parents would add.
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

private:
    friend class GameObject;
    friend class World;

    void RemoveChild(const Transform& child);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int hierarchyCapacity_ = 0;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

} // namespace engine
