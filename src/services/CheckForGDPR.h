#pragma once

#include "app/GameBehaviour.h"
#include "engine/Event.h"

namespace vyr {

// The consent check at start-up and on every return to the foreground.
class CheckForGDPR : public GameBehaviour {
public:
    engine::Event<> onConsent;
    // The consent page is loaded at this moment.
    bool IsScreenLoaded() const { return false; }

protected:
    // No consent region is known here: consent is granted at once.
    void OnInitialize() override { onConsent.Invoke(); }
};

} // namespace vyr
