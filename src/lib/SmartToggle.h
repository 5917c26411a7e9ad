#pragma once

#include "engine/Toggle.h"
#include "lib/SmartCore.h"

namespace vyr {

// A toggle with a lock against double taps and state events (see SmartCore).
class SmartToggle : public engine::Toggle {
public:
    SmartCore core;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

} // namespace vyr
