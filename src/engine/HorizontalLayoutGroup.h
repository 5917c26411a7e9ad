#pragma once

#include "engine/MonoBehaviour.h"

#include <cstdint>

namespace engine {

// Lays its active children out in a row from the left edge of its rectangle: `padding` in, `spacing`
// apart, centred on its height, each in its own size. Children past the right edge stay there (a mask
// on the row hides them). It stands on an object with a rect transform; children without one are left
// alone. The row is laid out again at the end of every frame and whenever asked.
class HorizontalLayoutGroup : public MonoBehaviour {
public:
    float padding = 0.0f;
    float spacing = 0.0f;

    void SetLayoutHorizontal();

protected:
    void LateUpdate() override { SetLayoutHorizontal(); }

private:
    // What the last layout started from. When it changed nothing, the row's child layout version
    // stayed; while it and the settings stay, laying out again would change nothing either.
    struct Start {
        std::uint64_t version;
        float padding;
        float spacing;
    };
    bool SameStart(const Start& other) const;

    bool laidOut_ = false;
    Start start_{};
};

} // namespace engine
