#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>

namespace vyr {

class AllyCardUI;
class CardUIScript;

// The zoom that carries a tapped card to the detail position before its page opens, and back after.
class CardInspectAnimScript : public GameBehaviour {
public:
    float speed = 3.0f;
    // Between the start of a zoom and the opening of the page.
    float delayModal = 0.2f;
    // Before the copy flies back.
    float delayClose = 0.3f;
    engine::Ref<CardUIScript> selectedCard;
    engine::Ref<AllyCardUI> selectedAlly;

    bool IsShowing() const { return isShowing_; }
    // Ignored while a zoom is out: its callback never runs.
    void PlayForward(CardUIScript& card, std::function<void()> callAfterDelay);
    void PlayForward(AllyCardUI& card, std::function<void()> callAfterDelay);
    // Ends the zoom after delayClose.
    void PlayBackward();
    // Ends the zoom at once: pending calls cancelled, the presented card released.
    void CloseAndCleanup();

protected:
    void OnInitialize() override { isShowing_ = false; }

private:
    void BeginShowing(std::function<void()> callAfterDelay);
    engine::Routine _CallAfter(float seconds, std::function<void()> call);
    void Finish();

    bool isShowing_ = false;
    engine::Coroutine pending_;
};

} // namespace vyr
