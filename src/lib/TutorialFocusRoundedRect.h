#pragma once

#include "engine/Vector2.h"
#include "lib/TutorialFocus.h"

namespace vyr {

// A rounded-rectangle hole of `size`.
class TutorialFocusRoundedRect : public TutorialFocus {
public:
    engine::Vector2 size;

    // Fades in over the target and follows it; ignored entirely while fading in.
    void Show(engine::Transform& followed, engine::Vector2 aSize);
    using TutorialFocus::Show;
    void SetSize(engine::Vector2 aSize) { size = aSize; }
    void SetSize(float width, float height) { size = {width, height}; }
    // A square.
    void SetSize(float side) { size = {side, side}; }
    void SetWidth(float width) { size.x = width; }
    void SetHeight(float height) { size.y = height; }
    void UpdateSize() override;
};

} // namespace vyr
