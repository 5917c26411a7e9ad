#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {

// Stacks its active children from the top of its rectangle, `spacing` apart, each in its own height and
// centred on its width. With `fitHeight` its own height becomes that of the stack (the content of a
// scrolled list). Laid out again at the end of every frame and whenever asked.
class VerticalLayoutGroup : public MonoBehaviour {
public:
    float spacing = 0.0f;
    bool fitHeight = false;

    void SetLayoutVertical();

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

} // namespace engine
