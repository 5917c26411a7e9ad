#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "services/TimeFormatter.h"

namespace vyr {

class SetTextCore;

// A countdown label with its title.
class UI_Timer : public GameBehaviour {
public:
    engine::Ref<SetTextCore> txtTitle;
    engine::Ref<SetTextCore> txtTimer;

    void HandleUpdate() override {}
    // The time left in the application's short form; "Ended" once no time is left.
    void HandleUpdate(TimeSpan timeLeft);
    void HandleState(bool show);

protected:
    void OnInitialize() override {}
};

// The top part of a page that carries a timer.
struct UI_Top {
    engine::Ref<UI_Timer> timer;
};

} // namespace vyr
