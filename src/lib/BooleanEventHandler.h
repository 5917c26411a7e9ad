#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"

namespace vyr {

// Turns a flag into one of two designer events.
class BooleanEventHandler : public engine::MonoBehaviour {
public:
    BooleanEventHandler();

    engine::DesignerEvent<> onTrue;
    engine::DesignerEvent<> onFalse;

    void OnTrue() { onTrue.Invoke(); }
    void OnFalse() { onFalse.Invoke(); }
    void Handle(bool value) { value ? OnTrue() : OnFalse(); }
};

} // namespace vyr
