#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <cstring>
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

    // Counts the changes of what laying out the children reads: which children there are and in what
    // order, their active flags, the positions and rectangles of the rect transforms among them, and
    // this one's own rectangle. A layout that saw the count it sees again would find all as it was.
    std::uint64_t childLayoutVersion() const { return childLayoutVersion_; }
    void NoteChildLayoutChange() { ++childLayoutVersion_; }

    int GetSiblingIndex() const;
    // Clamped to the range of siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    // Setting the very bits a value has keeps the world values below it: they would come out the same.
    void SetLocalPosition(Vector3 position) {
        if (!SameBits(localPosition_, position)) {
            localPosition_ = position;
            Moved();
            if (Is(ComponentKind::RectTransform)) {
                AnchoredMoved();
            }
        }
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        if (!SameBits(localRotation_, rotation)) {
            localRotation_ = rotation;
            NoteShape();
            Moved();
        }
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        if (!SameBits(localScale_, scale)) {
            localScale_ = scale;
            NoteShape();
            Moved();
        }
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const {
        Refresh();
        return worldPosition_;
    }
    void SetPosition(Vector3 position) {
        SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
    }
    Quaternion rotation() const {
        Refresh();
        return worldRotation_;
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated, unevenly scaled parents would add.
    Vector3 lossyScale() const {
        Refresh();
        return worldScale_;
    }

    // A number that changes whenever the world values are worked out again, so a value made from this
    // transform's placement (or its parents') may be kept while it stays the same.
    std::uint64_t worldVersion() const {
        Refresh();
        return worldVersion_;
    }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;

private:
    friend class Collider2D; // places its shape from the world values of one refresh
    friend class GameObject;
    friend class World;

    void RemoveChild(const Transform& child);
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    // The world values are kept until the placement of this transform or of one above it changes. A
    // transform whose values are out of date has every transform below it out of date too, so a change
    // stops at the first one that already is.
    void Moved() {
        if (!worldDirty_) {
            MarkMoved();
        }
    }
    void MarkMoved();
    void Refresh() const {
        if (worldDirty_) {
            RefreshWorld();
        }
    }
    void RefreshWorld() const;
    // A rect transform's own position changed (what its layout changes keep depends on it).
    void AnchoredMoved();
    // Whether the local rotation is exactly none and the local scale exactly one: undoing such a
    // placement is a subtraction alone for most points (see InverseTransformPoint).
    void NoteShape() {
        plainShape_ = localRotation_.x == 0.0f && localRotation_.y == 0.0f && localRotation_.z == 0.0f &&
                      localRotation_.w == 1.0f && localScale_.x == 1.0f && localScale_.y == 1.0f &&
                      localScale_.z == 1.0f;
    }

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int hierarchyCapacity_ = 0;
    std::uint64_t childLayoutVersion_ = 0;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    bool plainShape_ = true;
    mutable bool worldDirty_ = true;
    mutable std::uint64_t worldVersion_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_ = Vector3::one();
    // The last point undone and what it gave, for the world values of `version`: siblings ask their
    // common parents about the same point one after the other (a ray cast over a canvas).
    struct UndoneMemo {
        std::uint64_t version = 0; // none: world values start at version 1
        Vector3 world;
        Vector3 local;
    };
    mutable UndoneMemo undone_;
};

} // namespace engine
