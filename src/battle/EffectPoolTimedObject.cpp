#include "battle/EffectPoolTimedObject.h"

#include "battle/EffectPool.h"

namespace vyr {

void EffectPoolTimedObject::Animate(float seconds) {
    if (isAnimating) {
        StopCoroutine(isAnimating);
        isAnimating = {};
    }
    isAnimating = StartCoroutine(_ReleaseAfter(seconds));
}

engine::Routine EffectPoolTimedObject::_ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared first: a hidden effect's routine ends with its object.
    isAnimating = {};
    Release();
}

void EffectPoolTimedObject::Release() {
    if (parent) {
        parent->Release(*this);
    }
}

} // namespace vyr
