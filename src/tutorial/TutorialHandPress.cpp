/*
 * Counts a delay down by frame time and fires onPress when it runs out, at most once per frame;
 * enabling restarts the full delay.
 */
#include "tutorial/TutorialHandPress.h"

#include "engine/Time.h"

namespace vyr {

void TutorialHandPress::OnEnable() {
    delayCurrent = pressDelay;
}

void TutorialHandPress::Update() {
    delayCurrent -= engine::Time::deltaTime();
    if (delayCurrent <= 0.0f) {
        delayCurrent = pressDelay;
        onPress.Invoke();
    }
}

} // namespace vyr
