/*
 * Sets the local scale from a factor; SetScale does so after Hide and Show, replacing any scale
 * written during them.
 */
#include "lib/Scaler.h"

#include "engine/Transform.h"
#include "lib/UtilityExtensions.h"

namespace vyr {

void Scaler::SetScale(float scale) {
    UtilityExtensions::Hide(&gameObject());
    UtilityExtensions::Show(&gameObject());
    SetScaleNoVis(scale);
}

void Scaler::SetScaleNoVis(float scale) {
    transform().SetLocalScale(offset + baseScale * scale);
}

} // namespace vyr
