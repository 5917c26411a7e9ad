#pragma once

#include "engine/Ref.h"
#include "game/CardID.h"
#include "game/InfoPopup.h"
#include "lib/AnimatorParameter.h"

#include <string>

namespace vyr {

class AllyCardUI;
class CardState;

// Presents a newly won ally or ally copy (resident page). It waits in its idle state until the screen is
// held (or the back key or its button is pressed), plays the opening, a copy's raising the shown level,
// and closes on the next hold once the overview state shows.
class AllyUnlockUI : public InfoPopup {
public:
    std::string animStateIdle = "GeneralScreen_Idle";
    std::string animStateOverview = "GeneralScreen_Overview";
    AnimatorParameter animOpen{"Open"};
    AnimatorParameter animOpenDuplicate{"OpenDuplicate"};
    engine::Ref<AllyCardUI> allyCard;
    // The hash of the opening trigger chosen for the current ally.
    int useAnimOpenID = 0;

    using InfoPopup::RequestPage;
    // Nothing while requested or visible, or for a card whose state is not an owned ally; else the widget
    // shows the ally (a copy first at the level before it) and the queued opening follows.
    virtual void RequestPage(CardID reward);
    void OpenPage() override;
    // Each frame the screen is held down.
    void HandleUpdate() override;
    bool HandleBackButton() override;
    // Idle: plays the chosen opening; overview: closes; otherwise nothing.
    void HandleClick();
    // "OpenDuplicate" for an ally above level 1, else "Open".
    void SetOpeningStyle(const CardState& state);
    void ResetTriggers() override;
    void AnimationEvent_UpLevel();
    void AnimationEvent_UpStatA();
    void AnimationEvent_UpStatB();
    void AnimationEvent_UpStatC();

    AllyUnlockUI();

protected:
    void OnInitialize() override;
};

} // namespace vyr
