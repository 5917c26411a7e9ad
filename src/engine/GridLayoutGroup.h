#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"

#include <cstdint>

namespace engine {

// Lays its active children out in rows of equal cells from the top of its rectangle, as many to a row as
// its width holds (at least one), each row centred; `padding` in from the top, `spacing` between cells.
// With `fitHeight` its own height becomes that of its rows, each with the gap after it, so grids stacked
// one under another keep one row pitch.
// The grid is laid out again at the end of every frame and whenever asked, once something it reads changed.
class GridLayoutGroup : public MonoBehaviour {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    float padding = 0.0f;
    bool fitHeight = false;

    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }

private:
    // What the last layout started from. When it changed nothing, the grid's child layout version
    // stayed; while it and the settings stay, laying out again would change nothing either.
    struct Start {
        std::uint64_t version;
        Vector2 cellSize;
        Vector2 spacing;
        float padding;
        bool fitHeight;
    };
    bool SameStart(const Start& other) const;

    bool laidOut_ = false;
    Start start_{};
};

} // namespace engine
