#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace vyr {

class SetTextCore;
class UI_Timer;

// The tournament's start page: its objective and the time left; opening it marks the start shown.
class UI_TournamentStart : public InfoPopup {
public:
    engine::Ref<SetTextCore> txtObjective;
    engine::Ref<UI_Timer> timer;

    void OpenPage() override;
    void HandleUpdate() override;

protected:
    void OnInitialize() override;
};

} // namespace vyr
