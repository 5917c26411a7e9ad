/*
 * Maps three shares onto the images' fill range, skipping unset images: between 0.2 and 0.8, a
 * share of 0.25 fills 0.2 + 0.6 x 0.25 = 0.35.
 */
#include "towers/StatGaugeScript.h"

#include "engine/Image.h"

namespace vyr {

void StatGaugeScript::SetValues(float currentValue, float addedValue, float maxValue) {
    const auto fill = [this](const engine::Ref<engine::Image>& image, float value) {
        if (image) {
            image->SetFillAmount(minimumFill + (maximumFill - minimumFill) * value);
        }
    };
    fill(currentFill, currentValue);
    fill(addedFill, addedValue);
    fill(maxFill, maxValue);
}

} // namespace vyr
