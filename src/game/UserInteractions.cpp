/*
 * Logs one sample name built from the configured generator kind, through the forced log call.
 */
#include "game/UserInteractions.h"

#include "lib/DevLog.h"

namespace vyr {

void UserInteractions::TestPlayerName() const {
    DevLog::LogForced(nullptr,
                      "Test PlayerName: " + NameGenerator::GetRandomPlayerName(playerNameGenerator, false));
}

} // namespace vyr
