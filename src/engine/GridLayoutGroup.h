#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"

namespace engine {

// Lays its active children out in rows of equal cells from the top of its rectangle, as many to a row as
// its width holds (at least one), each row centred; `padding` in from the top, `spacing` between cells.
// With `fitHeight` its own height becomes that of its rows, each with the gap after it, so grids stacked
// one under another keep one row pitch.
// The grid is laid out again at the end of every frame and whenever asked.
class GridLayoutGroup : public MonoBehaviour {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    float padding = 0.0f;
    bool fitHeight = false;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
};

} // namespace engine
