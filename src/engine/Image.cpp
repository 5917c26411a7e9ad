/*
 * Holds the fill fraction of a picture and decides from its colour's alpha whether a pointer hits
 * it.
 */
#include "engine/Image.h"

#include "engine/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

bool Image::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    // Tested before the sprite, so with the test off even an image without one is hit.
    if (alphaHitTestMinimumThreshold <= 0.0f) {
        return true;
    }
    // A threshold above 1 refuses every hit, whatever the alpha.
    if (alphaHitTestMinimumThreshold > 1.0f || sprite.empty()) {
        return false;
    }
    return color().a >= alphaHitTestMinimumThreshold;
}

void Image::DescribeForSnapshot(std::string& line) const {
    line += " image";
    if (!sprite.empty()) {
        line += " sprite=";
        line += sprite;
    }
    if (type == Type::Filled) {
        line += " fill=";
        HierarchySnapshot::AppendNumber(line, fillAmount_);
    }
    Graphic::DescribeForSnapshot(line);
}

} // namespace engine
