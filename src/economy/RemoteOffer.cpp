/*
 * Rejects a remote offer that has no storeID, logging a warning with its ID.
 */
#include "economy/RemoteOffer.h"

#include "lib/DevLog.h"

namespace vyr {

bool RemoteOffer::SanityCheck() const {
    if (storeID.empty()) {
        DevLog::LogWarning(nullptr, "[TimeLineIAP] offer " + std::to_string(ID) + " has no storeID");
        return false;
    }
    return true;
}

} // namespace vyr
