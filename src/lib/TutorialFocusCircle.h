#pragma once

#include "lib/TutorialFocus.h"

namespace vyr {

// A round hole: `radius` is the width and the height of the focus rectangle.
class TutorialFocusCircle : public TutorialFocus {
public:
    float radius = 0.0f;

    // Fades in over the target (unless fading in already), then takes the size and follows the target
    // in any case.
    void Show(engine::Transform& followed, float size);
    using TutorialFocus::Show;
    void SetSize(float aRadius) { radius = aRadius; }
    void UpdateSize() override;
};

} // namespace vyr
