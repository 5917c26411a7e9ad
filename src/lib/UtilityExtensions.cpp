/*
 * Does the work behind the scene-object helpers, whose many overloads narrow down to a few:
 * showing ends in SetActive, parenting in the Transform form of SetParent, and cloning in the
 * engine's Instantiate followed by SetParent. Clones and re-parented objects therefore get their
 * layer and a reset local placement in the same way. The class keeps no state between calls.
 * Missing components are skipped or answered with false, whereas arguments taken by reference must
 * exist.
 */
#include "lib/UtilityExtensions.h"

#include "engine/Messages.h"
#include "engine/Transform.h"
#include "lib/DevLog.h"

#include <cstdint>

namespace vyr {

void UtilityExtensions::Show(engine::GameObject* object, bool active) {
    // The null test has to come first, as IsAlive is called on the object; one that is no longer
    // alive is treated like a missing one.
    if (object != nullptr && object->IsAlive()) {
        object->SetActive(active);
    }
}

void UtilityExtensions::Show(engine::Component* component, bool active) {
    if (component != nullptr && component->IsAlive()) {
        // Switches the component's whole object, so its other components and its children are
        // affected too.
        component->gameObject().SetActive(active);
    }
}

bool UtilityExtensions::IsVisible(const engine::Component* component) {
    return component != nullptr && component->IsAlive() && component->gameObject().activeInHierarchy();
}

bool UtilityExtensions::IsVisibleLocal(const engine::Component* component) {
    return component != nullptr && component->IsAlive() && component->gameObject().activeSelf();
}

void UtilityExtensions::Destroy(engine::Object* object, bool immediate) {
    if (immediate) {
        engine::Object::DestroyImmediate(object);
    } else {
        engine::Object::Destroy(object);
    }
}

void UtilityExtensions::DestroyChildren(engine::Component* component, bool immediate) {
    if (component == nullptr || !component->IsAlive()) {
        DevLog::Log(nullptr, "Behaviour null, cannot release children");
        return;
    }
    engine::Transform& transform = component->transform();
    // Counting down keeps the remaining indices valid if a child leaves the list at once: three
    // children go as 2, 1, 0, while counting up would skip some.
    for (int i = transform.childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = transform.GetChild(i)->gameObject();
        // Destruction that is not immediate can come later, so this takes the child out of sight
        // and use right away.
        child.SetActive(false);
        Destroy(&child, immediate);
    }
    // Reached even when there were no children, but not when the component was missing. Having no
    // receiver is not an error.
    engine::Messages::SendUpwards(component->gameObject(), "OnChildrenDestroyed",
                                  engine::SendMessageOptions::DontRequireReceiver);
}

void UtilityExtensions::ResetTransform(engine::Transform& transform) {
    ResetTransform(transform, engine::Vector3::zero(), engine::Quaternion::identity(),
                   engine::Vector3::one());
}

void UtilityExtensions::ResetTransform(engine::Transform& transform, engine::Vector3 localPosition,
                                       const engine::Quaternion& localRotation, engine::Vector3 localScale) {
    transform.SetLocalPosition(localPosition);
    transform.SetLocalRotation(localRotation);
    transform.SetLocalScale(localScale);
}

void UtilityExtensions::SetParent(engine::Transform& transform, engine::Transform* parent, int layer) {
    SetParent(transform, parent, layer, engine::Vector3::zero());
}

void UtilityExtensions::SetParent(engine::Transform& transform, engine::Transform* parent, int layer,
                                  engine::Vector3 localPosition) {
    // The parent must be set before the reset below, because the local values are relative to it.
    // The reset then replaces the kept world placement, so the object ends at localPosition,
    // unrotated and at scale one under its new parent.
    transform.SetParent(parent, true);
    transform.gameObject().SetLayer(layer);
    ResetTransform(transform, localPosition, engine::Quaternion::identity(), engine::Vector3::one());
}

void UtilityExtensions::SetParent(engine::Component& component, engine::Transform* parent, int layer) {
    SetParent(component.transform(), parent, layer);
}

void UtilityExtensions::SetParent(engine::Component& component, engine::Transform* parent, int layer,
                                  engine::Vector3 localPosition) {
    SetParent(component.transform(), parent, layer, localPosition);
}

void UtilityExtensions::SetParent(engine::GameObject& object, engine::Transform* parent, int layer) {
    SetParent(object.transform(), parent, layer);
}

void UtilityExtensions::SetParent(engine::GameObject& object, engine::Transform* parent, int layer,
                                  engine::Vector3 localPosition) {
    SetParent(object.transform(), parent, layer, localPosition);
}

engine::GameObject* UtilityExtensions::Instantiate(const engine::GameObject& obj, engine::Transform* parent,
                                                   int layer) {
    engine::GameObject* clone = engine::Object::Instantiate(obj);
    // Cloning can fail, and SetParent needs a real object, so null is handed on to the caller
    // untouched.
    if (clone != nullptr) {
        SetParent(*clone, parent, layer);
    }
    return clone;
}

engine::GameObject* UtilityExtensions::Instantiate(const engine::GameObject& obj, engine::Transform* parent,
                                                   int layer, engine::Vector3 localPosition) {
    engine::GameObject* clone = Instantiate(obj, parent, layer);
    if (clone != nullptr) {
        // The call above has already parented the clone and put it at the local origin; only the
        // position still differs, so rotation and scale stay reset.
        clone->transform().SetLocalPosition(localPosition);
    }
    return clone;
}

void UtilityExtensions::Instantiate(const engine::GameObject& obj, engine::Transform* parent, int layer,
                                    engine::GameObject*& clone) {
    // The output is overwritten even when cloning fails, so a pointer the caller held there before
    // becomes null.
    clone = Instantiate(obj, parent, layer);
}

void UtilityExtensions::Instantiate(const engine::GameObject& obj, engine::Transform* parent, int layer,
                                    engine::Vector3 localPosition, engine::GameObject*& clone) {
    clone = Instantiate(obj, parent, layer, localPosition);
}

engine::GameObject& UtilityExtensions::Instantiate(const engine::Prefab& obj, engine::Transform* parent,
                                                   int layer) {
    // A prefab yields a reference, so unlike the GameObject forms there is no null result to test
    // for.
    engine::GameObject& clone = engine::Object::Instantiate(obj);
    SetParent(clone, parent, layer);
    return clone;
}

engine::GameObject& UtilityExtensions::Instantiate(const engine::Prefab& obj, engine::Transform* parent,
                                                   int layer, engine::Vector3 localPosition) {
    engine::GameObject& clone = Instantiate(obj, parent, layer);
    clone.transform().SetLocalPosition(localPosition);
    return clone;
}

engine::GameObject* UtilityExtensions::InstantiateSmart(const engine::GameObject& obj,
                                                        engine::Component& parent) {
    return Instantiate(obj, &parent.transform(), parent.gameObject().layer());
}

engine::GameObject* UtilityExtensions::InstantiateSmart(const engine::GameObject& obj,
                                                        engine::Component& parent,
                                                        engine::Vector3 localPosition) {
    return Instantiate(obj, &parent.transform(), parent.gameObject().layer(), localPosition);
}

void UtilityExtensions::LookAtHorizontal(engine::Transform& transform, const engine::Transform& target) {
    LookAtHorizontal(transform, target.position());
}

void UtilityExtensions::LookAtHorizontal(engine::Transform& transform, engine::Vector3 worldPoint) {
    const engine::Vector3 position = transform.position();
    // Dropping the height difference keeps the object upright: from (0, 5, 0) toward (3, 9, 4) the
    // direction is (3, 0, 4).
    const engine::Vector3 direction{worldPoint.x - position.x, 0.0f, worldPoint.z - position.z};
    // A point straight above, below or at the object gives no horizontal direction, so the present
    // rotation is kept.
    if (direction.sqrMagnitude() > 0.0f) {
        transform.SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
    }
}

void UtilityExtensions::LookAt2D(engine::Transform& transform, engine::Vector3 worldPoint) {
    const engine::Vector3 position = transform.position();
    // The point's z is ignored, which keeps the turn within the x-y plane: from the origin, the
    // point (2, 0, 7) gives the up direction (2, 0, 0), a quarter turn from upright.
    const engine::Vector3 up{worldPoint.x - position.x, worldPoint.y - position.y, 0.0f};
    transform.SetRotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), up));
}

bool UtilityExtensions::IsInLayerMask(int mask, int layer) {
    // The layer is cut to its low five bits, since shifting a 32-bit number by 32 or more is
    // undefined; layer 33 therefore tests bit 1. With mask 6, layer 2 gives 6 & 4 = 4 and is in
    // the mask, while layer 0 gives 0 and is not.
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & bit) > 0;
}

} // namespace vyr
