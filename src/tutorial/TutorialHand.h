#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

namespace vyr {

// A pointing hand with a small show/hide state machine; its animations hang on the events.
//
//   None/Hidden --Show--> BecomingVisible --(showLength)--> Visible
//   BecomingVisible/Visible --Hide--> BecomingHidden --(hideLength)--> Hidden
class TutorialHand : public GameBehaviour {
public:
    enum class TutorialHandState {
        None = 0,
        BecomingVisible = 1,
        Visible = 2,
        BecomingHidden = 3,
        Hidden = 4
    };

    TutorialHand();

    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> circle;
    TutorialHandState currentState = TutorialHandState::None;
    float showLength = 0.4f;
    float hideLength = 0.25f;
    engine::DesignerEvent<> onClear;
    engine::DesignerEvent<> onShow;
    engine::DesignerEvent<> onPress;
    engine::DesignerEvent<> onHide;
    // The object the hand follows.
    engine::Ref<engine::Transform> target;

    TutorialHandState CurrentState() const { return currentState; }

    // Ignored while becoming visible or visible.
    virtual void Show();
    virtual void SetPosition(engine::Transform& obj);
    virtual void SetPosition(engine::Vector3 position);
    // Ignored while becoming hidden or hidden.
    virtual void Hide();
    // Back to None without deactivating: drops the target and both pending delays.
    virtual void Clear();

    // The end of the hide delay: cleared and at rest in Hidden.
    void SetHidden();
    void SetVisible() { currentState = TutorialHandState::Visible; }
    void SetState(TutorialHandState newState) { currentState = newState; }
    void CancelSetHidden() { CancelInvoke("SetHidden"); }
    void CancelSetVisible() { CancelInvoke("SetVisible"); }

protected:
    // The hand starts hidden.
    void OnInitialize() override;
    // Follows a moving target.
    void LateUpdate() override;
    void PlaceAt(engine::Vector3 position);
};

} // namespace vyr
