#pragma once

#include "engine/Event.h"

namespace vyr {

// Starts the analytics, remote-configuration and crash-report services once per run. Both the
// application controller and the game controller ask for it; the second call does nothing.
class FirebaseCore {
public:
    // Runs the services' dependency check; once it is resolved the services are initialised.
    static void Initialize();
    static bool IsInitialized();
    // Raised once the dependencies are resolved.
    static engine::Event<>& OnInitialized();
    // Back to not started (tests).
    static void Reset();
};

} // namespace vyr
