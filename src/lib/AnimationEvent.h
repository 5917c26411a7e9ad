#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"

namespace vyr {

// Turns animation clip events into designer events.
class AnimationEvent : public engine::MonoBehaviour {
public:
    AnimationEvent();

    engine::DesignerEvent<> onClose;
    engine::DesignerEvent<> eventA;
    engine::DesignerEvent<> eventB;
    engine::DesignerEvent<> eventC;
    engine::DesignerEvent<> eventD;

    void EventA() { eventA.Invoke(); }
    void EventB() { eventB.Invoke(); }
    void EventC() { eventC.Invoke(); }
    void EventD() { eventD.Invoke(); }
    // Fires onClose, then hides the object.
    void Close();
};

} // namespace vyr
