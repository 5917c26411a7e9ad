#pragma once

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "lib/TypedEvents.h"

namespace vyr {

// Switches between two colours through a designer event; it keeps no state.
class SetColor : public engine::MonoBehaviour {
public:
    SetColor();

    ColorEvent onSetColor;
    engine::Color colorActive;
    engine::Color colorInactive;

    void SetActive(bool set) { set ? SetActive() : SetInactive(); }
    void SetActive() { onSetColor.Invoke(colorActive); }
    void SetInactive() { onSetColor.Invoke(colorInactive); }
};

} // namespace vyr
