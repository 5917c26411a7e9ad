#pragma once

#include "engine/Button.h"
#include "engine/DesignerEvent.h"

namespace vyr {

// A button that raises events when it turns normal or disabled.
class EventingButton : public engine::Button {
public:
    engine::DesignerEvent<> onNormal;
    engine::DesignerEvent<> onDisabled;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};

} // namespace vyr
