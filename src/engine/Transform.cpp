/*
 * Keeps a tree of transforms whose world values are worked out lazily from the local ones. A
 * change of placement marks the transform and those below it out of date; the next read refreshes
 * the parents first, then this one, and raises its version. Undoing a world point walks up the
 * parents and remembers the last answer under that version. Changes of parent or sibling order
 * also raise the parent's layout count, which tells layouts that their children changed.
 */
#include "engine/Transform.h"

#include "engine/Debug.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// A zero scale flattens an axis, so its original value cannot be recovered; zero stands in for it
// and keeps infinities and NaNs out of the local values.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 Divide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

// A rotation by the inverse of no rotation adds only zero terms to each component, and dividing by a
// scale of one changes nothing: the result is the component itself when it is finite and not -0 (a -0
// may come out +0, an infinity makes NaNs).
bool KeptWhole(float value) {
    // By the bits: an exponent of all ones is an infinity or a NaN.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return (bits & 0x7f800000u) != 0x7f800000u && bits != 0x80000000u;
}

} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // IsChildOf counts the transform itself, so one test covers both refused cases. A cycle would
    // make the loops that climb parent_ endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Debug::LogError("A transform cannot become a child of itself or of one of its children.", this);
        return;
    }
    // The world values must be read before the links change, since a refresh afterwards would work
    // them out from the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        parent_->RemoveChild(*this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        parent_->NoteChildLayoutChange();
    }
    MarkMoved();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. The field is
        // written directly, so the shape flag and the out-of-date mark have to be updated by hand.
        localScale_ = parent_ != nullptr ? Divide(worldScale, parent_->lossyScale()) : worldScale;
        NoteShape();
        Moved();
    }
    // Both calls come last, so that they find the new links and the final local values in place.
    RectTransform::ParentChanged(*this);
    gameObject().world().HandleParentChanged(gameObject());
}

void Transform::AnchoredMoved() {
    // SetLocalPosition checks for the RectTransform kind before it calls this; the unchecked cast
    // depends on that.
    RectTransform::PositionChanged(static_cast<RectTransform&>(*this));
    if (parent_ != nullptr) {
        parent_->NoteChildLayoutChange();
    }
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

const Transform& Transform::root() const {
    const Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds", this);
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

// For "a/b" each child named "a" is searched for "b" in turn, so when the first of several
// children with the same name has no match the next one is still tried.
Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->Name() == first) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetHierarchyCapacity(int capacity) {
    // A negative capacity would turn into a huge unsigned number in the cast below, so it is
    // raised to zero first.
    hierarchyCapacity_ = std::max(0, capacity);
    children_.reserve(static_cast<std::size_t>(hierarchyCapacity_));
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    // The list still holds this transform here, so size - 1 is the last place once it has been
    // taken out. Moving A to 1 in A, B, C leaves B, C after the erase and gives B, A, C.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.insert(siblings.begin() + clamped, this);
    parent_->NoteChildLayoutChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Marks itself without a test, then goes through Moved for the children, which skips subtrees that
// are already out of date.
void Transform::MarkMoved() {
    worldDirty_ = true;
    for (Transform* child : children_) {
        child->Moved();
    }
}

// The same sums as walking up the parents on every read: the parent's own values are those sums.
void Transform::RefreshWorld() const {
    if (parent_ != nullptr) {
        // The parent's rotation and scale are read straight from its fields below, so it has to be
        // up to date first.
        parent_->Refresh();
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    ++worldVersion_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is the parent's times the local one, so the inverse of the parent's goes on
    // the left to leave the local part.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // The order is scale, rotate, then move: with local position x = 10, scale 2 and no rotation,
    // a point at x = 1 lands at x = 12 in the parent. Only local values are read, so no refresh is
    // needed.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, localPoint);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// While the world values are up to date, no placement on the way up has changed since they were worked
// out: the same point undoes to the same bits.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // The version rises on refresh, not on change, so an out-of-date transform still carries its
    // old number; the memo may be used only when the flag is clear too.
    const bool current = !worldDirty_;
    if (current && undone_.version == worldVersion_ && SameBits(undone_.world, worldPoint)) {
        return undone_.local;
    }
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 offset = inParent - localPosition_;
    const Vector3 local = plainShape_ && KeptWhole(offset.x) && KeptWhole(offset.y) && KeptWhole(offset.z)
                              ? offset
                              : Divide(Quaternion::Inverse(localRotation_) * offset, localScale_);
    if (current) {
        undone_ = {worldVersion_, worldPoint, local};
    }
    return local;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    // Only the rotation is undone: position and scale do not affect a direction, and its length is
    // kept.
    return Quaternion::Inverse(rotation()) * worldDirection;
}

void Transform::RemoveChild(const Transform& child) {
    std::erase(children_, &child);
    NoteChildLayoutChange();
}

} // namespace engine
