#include "app/CrashTheGame.h"

#include "engine/Application.h"
#include "lib/DevLog.h"

#include <stdexcept>

namespace vyr {

void CrashTheGame::Start() {
    count = crashCountDown;
    // Compiled only into developer builds.
    onDevBuild.Invoke();
}

void CrashTheGame::Crash() {
    if (count <= 0) {
        DevLog::LogError(this, "The logo was not designed for repetative clicking, crashing now");
        // A real crash would lose the developer's session log; quitting with an error shows the same.
        engine::Application::Quit(1);
        return;
    }
    --count;
    if (count <= 2) {
        throw std::runtime_error("The logo was not designed for repetative clicking");
    }
}

} // namespace vyr
