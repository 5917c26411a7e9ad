#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

#include <functional>

namespace engine {
class Transform;
}

namespace vyr {

class AllyCardUI;
class CardParticle;
class CardUIScript;
class ITurnInvisible;

// The zoom between a tap and its page: a copy of the tapped view flies from the view to the detail
// position, the page opens over it, and when the page closes the copy flies back. States: idle, out
// (the tapped view hidden, the copy out or resting), returning; the end of the return flight brings it
// back to idle, so that the next tap can zoom again.
class CardInspectAnimScript : public GameBehaviour {
public:
    CardInspectAnimScript();

    // A move lasts 1 / speed seconds.
    float speed = 3.0f;
    float delayModal = 0.2f;
    float delayClose = 0.3f;
    engine::Ref<engine::Transform> detailsTarget;
    // The moving parent of the two copies.
    engine::Ref<engine::Transform> cardSpawn;
    engine::Ref<CardUIScript> cardPrefab;
    engine::Ref<AllyCardUI> allyPrefab;
    engine::DesignerEvent<> onShowCardDetails;
    engine::DesignerEvent<> onHideCardDetails;
    engine::Ref<CardUIScript> scalingCard;
    engine::Ref<AllyCardUI> scalingAlly;
    // The card copy's own copy of the particle set.
    engine::Ref<CardParticle> cardParticle;

    bool IsShowing() const { return isShowing_; }
    // Ignored while a zoom is out: its callback never runs.
    void PlayForward(CardUIScript& card, std::function<void()> callAfterDelay);
    void PlayForward(AllyCardUI& card, std::function<void()> callAfterDelay);
    void PlayBackward();
    // Back to idle from any state.
    void CloseAndCleanup();
    // The tapped view; null while idle or once it is gone.
    ITurnInvisible* SelectedCard() const;

protected:
    void OnInitialize() override;

private:
    bool BeginShowing(GameBehaviour& tapped, ITurnInvisible& view, std::function<void()> callAfterDelay);
    void AttachParticles();
    void StartMove(engine::Vector3 from, engine::Vector3 to, bool endsZoom);
    engine::Routine _HandleScalingAnimation(float rate, engine::Vector3 from, engine::Vector3 to,
                                            bool endsZoom);
    void OpenPage();
    void StartBackward();

    bool isShowing_ = false;
    engine::Ref<GameBehaviour> selectedObject_;
    ITurnInvisible* selectedCard_ = nullptr;
    std::function<void()> afterDelay_;
    engine::Coroutine move_;
};

} // namespace vyr
