#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/InfoPopup.h"

#include <string>

namespace engine {
class Button;
}

namespace vyr {

class TournamentController;

// The tournament's announcement off the event stage: the objective, the tournament's number, a live
// countdown and the move to the event stage.
class EventAnnouncementScreen : public InfoPopup {
public:
    float delayClose = 0.5f; // not read
    engine::Ref<engine::Button> buttonMoveToEventStage;
    engine::DesignerEvent<int> onSetEventCount;
    engine::DesignerEvent<std::string> onSetObjective;
    engine::DesignerEvent<std::string> onSetTimer;
    // The countdown's step.
    float waitSeconds = 1.0f;

    // Inside the window (start and end both strict) the info and the countdown; else the ended look.
    void OpenPage() override;
    void ShowTournamentInfo(const TournamentController& tournament);
    void UpdateTournamentTimer(const TournamentController& tournament);
    void ShowTournamentEnded();
    // Bound to the play button.
    void OpenEventStage();
    // Bound to the close button.
    void ClosePage();

private:
    engine::Routine _Countdown();
    TournamentController* Tournament() const;
    bool IsRunningNow(const TournamentController& tournament) const;
    void SetMoveInteractable(bool value);
};

} // namespace vyr
