#pragma once

#include "engine/Graphic.h"

#include <string>

namespace engine {

// A picture on a canvas: a sprite (by its id), tinted by the colour, drawn whole, sliced, tiled or
// filled up to a fraction.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    // Shown instead of `sprite` while set (a selectable's sprite swap sets it).
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Kept in [0, 1].
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // A pointer only hits where the picture is at least this opaque; 0 turns the test off. The model holds
    // no pixels, so the picture's opacity is its colour's alpha (and 0 without a sprite).
    float alphaHitTestMinimumThreshold = 0.0f;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    void DescribeForSnapshot(std::string& line) const override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
