#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"

namespace vyr {

// The logo that throws when it is tapped too often, to try the crash reports.
class CrashTheGame : public engine::MonoBehaviour {
public:
    int crashCountDown = 3;
    int count = 0;
    // Raised at start in a developer build, where the logo is armed.
    engine::DesignerEvent<> onDevBuild;

    // Bound to the logo.
    void Crash();

protected:
    void Start() override;
};

} // namespace vyr
