#include "lib/HideMe.h"

#include "engine/GameObject.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

namespace {

engine::Routine HideAfterDrawing(engine::GameObject* object) {
    co_await engine::WaitForEndOfFrame{};
    UtilityExtensions::Hide(object);
}

} // namespace

HideMe::HideMe() {
    RegisterInvokable("Hide", &HideMe::Hide);
}

void HideMe::HideAtEndOfFrame(engine::MonoBehaviour& owner) {
    // Nothing to hide on an inactive object, nor on one that is going away.
    if (owner.gameObject().activeInHierarchy() && !owner.gameObject().IsBeingDestroyed()) {
        owner.StartCoroutine(HideAfterDrawing(&owner.gameObject()));
    }
}

void HideMe::Hide() {
    HideAtEndOfFrame(*this);
}

void HideMe::Awake() {
    if (onAwake) {
        UtilityExtensions::Hide(&gameObject());
    }
}

void HideMe::OnDisable() {
    Hide();
}

} // namespace vyr
