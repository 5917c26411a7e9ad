#pragma once

#include "engine/Button.h"
#include "lib/SmartCore.h"

namespace vyr {

// A button with a lock against double taps and state events (see SmartCore).
class SmartButton : public engine::Button {
public:
    SmartCore core;

    // Passed on only when the lock lets it through.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    SmartCore::BlockResult BlockInteraction(float length) { return core.BlockInteraction(length); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

} // namespace vyr
