#pragma once

#include "engine/Animation.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace vyr {

// Plays the clips of a legacy animation on its object, and hides the object when disabled.
class AnimateMe : public engine::MonoBehaviour {
public:
    AnimateMe();

    bool hideOnDisable = true;
    engine::Ref<engine::Animation> animation;

    // Shows the object and rewinds the clips to their start.
    void RestartAnimation();
    void Play(const std::string& animName);
    // Hides at the end of this frame; nothing on an object that is already inactive.
    void Hide();

protected:
    void OnDisable() override;
};

} // namespace vyr
