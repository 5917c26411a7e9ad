/*
 * Fills the rich-text label once at start, provided both references are set.
 */
#include "lib/BuildInfoTextMeshPro.h"

namespace vyr {

void BuildInfoTextMeshPro::Start() {
    if (text && buildInfo) {
        text->SetText(buildInfo->GetBuildInfoString());
    }
}

} // namespace vyr
