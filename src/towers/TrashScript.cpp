#include "towers/TrashScript.h"

#include "lib/ISaveController.h"

namespace vyr {

void TrashScript::OnInitialize() {
    _counter = Preferences().GetInt(SAVE_TrashCounterName, 0);
}

} // namespace vyr
