#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Routine.h"
#include "game/AppBehaviour.h"

namespace vyr {

// The reachability poll of the application scene: at once when enabled and then every
// delayBetweenChecks seconds. It reads no internet from its initialisation until the next poll.
class InternetCheckScript : public AppBehaviour {
public:
    float delayBetweenChecks = 5.0f;
    engine::DesignerEvent<> onHasNoInternet;
    engine::DesignerEvent<> onHasInternet;

    void SelfAssign(AppController& appController) override;
    // The result of the last poll.
    bool HasInternet() const { return hasInternet_; }
    // The device reaches a network through its carrier or a local network, asked now.
    static bool CheckPossibility();

protected:
    void OnEnable() override;
    void OnInitialize() override { hasInternet_ = false; }

private:
    engine::Routine Poll();

    bool hasInternet_ = false;
};

} // namespace vyr
