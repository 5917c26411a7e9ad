#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "game/GameBehaviour.h"

#include <string>

namespace vyr {

class SetTextCore;
class TutorialFocusCircle;
class TutorialFocusRoundedRect;
class TutorialHandPress;

// The tutorial overlay of the game screen: a pressing hand, a circular and a rounded focus cut-out, and
// a hint text. EndAll is the common way to clear every overlay pointer.
class UI_Tutorial : public GameBehaviour {
public:
    engine::Ref<TutorialFocusCircle> focusCircle;
    engine::Ref<TutorialFocusRoundedRect> focusRect;
    engine::Ref<TutorialHandPress> pressingHand;
    engine::Ref<SetTextCore> setText;

    // A hand still up is cleared first, so it restarts cleanly on the new target.
    void BeginPressingHand(engine::Transform& target);
    void BeginFocusCircle(engine::Transform& target, float size, bool showPointer);
    void BeginFocusRounded(engine::Transform& target, engine::Vector2 size, bool showPointer);
    // The hint text of a localization term.
    void SetText(const std::string& term);
    void EndAll();

protected:
    void OnInitialize() override;
};

} // namespace vyr
