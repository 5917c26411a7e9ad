#include "app/DebugMenu.h"

namespace vyr {

void DebugMenu::OnInitialize() {
    // Nothing to set up: the menu only reacts to its buttons.
}

} // namespace vyr
