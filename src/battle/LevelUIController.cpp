/*
 * The premium currency hook leaves only a log entry and raises no event.
 */
#include "battle/LevelUIController.h"

#include "lib/DevLog.h"

namespace vyr {

void LevelUIController::ReceivePremiumCurrency() {
    DevLog::LogForced(this, "ReceivePremiumCurrency was called");
}

} // namespace vyr
