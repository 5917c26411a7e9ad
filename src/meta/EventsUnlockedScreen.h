#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace engine {
class Button;
}

namespace vyr {

// Shown once when the first stage unlocks the events: opening it starts the player's first tournament.
class EventsUnlockedScreen : public InfoPopup {
public:
    float delayClose = 0.5f; // not read
    engine::Ref<engine::Button> buttonAccept;

    // Not once the events are unlocked. Starts the first tournament only while the record holds none,
    // so the page pushed again before the events step ends wipes nothing.
    void OpenPage() override;
    // Bound to the accept button.
    void ClosePage();
};

} // namespace vyr
