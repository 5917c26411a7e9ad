/*
 * Fills the target reference on request, through the component lookup helper.
 */
#include "lib/SpriteLayerMeshRenderer.h"

#include "lib/UtilityExtensions.h"

namespace vyr {

void SpriteLayerMeshRenderer::FindReference() {
    UtilityExtensions::GetComponentSmart(*this, target, true);
}

} // namespace vyr
