/*
 * Restarts, plays and hides an object's animation.
 */
#include "lib/AnimateMe.h"

#include "lib/HideMe.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

AnimateMe::AnimateMe() {
    // Registers the two argument-free actions under text names, which must match what callers ask
    // for.
    RegisterInvokable("RestartAnimation", &AnimateMe::RestartAnimation);
    RegisterInvokable("Hide", &AnimateMe::Hide);
}

void AnimateMe::RestartAnimation() {
    // Shown first, so the rewind acts on a visible object.
    UtilityExtensions::Show(&gameObject());
    animation->Rewind();
}

void AnimateMe::Play(const std::string& animName) {
    animation->Play(animName);
}

void AnimateMe::Hide() {
    HideMe::HideAtEndOfFrame(*this);
}

void AnimateMe::OnDisable() {
    if (hideOnDisable) {
        Hide();
    }
}

} // namespace vyr
