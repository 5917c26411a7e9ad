/*
 * Fills the label once at start, or does nothing when either reference is unset.
 */
#include "lib/BuildInfoText.h"

namespace vyr {

void BuildInfoText::Start() {
    if (text && buildInfo) {
        text->SetText(buildInfo->GetBuildInfoString());
    }
}

} // namespace vyr
