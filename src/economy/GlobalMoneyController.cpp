#include "economy/GlobalMoneyController.h"

namespace vyr {

void GlobalMoneyController::OnInitialize() {
    total.MakeSafe();
    instance = this;
    recalculate_ = true;
}

} // namespace vyr
