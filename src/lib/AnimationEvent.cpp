/*
 * Registers the four event methods and Close by name, so that they can be invoked by it. Listeners
 * of onClose run while the object is still shown.
 */
#include "lib/AnimationEvent.h"

#include "lib/UtilityExtensions.h"

namespace vyr {

AnimationEvent::AnimationEvent() {
    RegisterInvokable("EventA", &AnimationEvent::EventA);
    RegisterInvokable("EventB", &AnimationEvent::EventB);
    RegisterInvokable("EventC", &AnimationEvent::EventC);
    RegisterInvokable("EventD", &AnimationEvent::EventD);
    RegisterInvokable("Close", &AnimationEvent::Close);
}

void AnimationEvent::Close() {
    onClose.Invoke();
    UtilityExtensions::Hide(&gameObject());
}

} // namespace vyr
