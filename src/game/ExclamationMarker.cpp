#include "game/ExclamationMarker.h"

#include "engine/Image.h"
#include "engine/Ref.h"

namespace vyr {

void ExclamationMarker::ShowWhileOn(engine::Image& image) {
    // Held weakly: the image may go before the marker.
    engine::Ref<engine::Image> shown = image;
    onStateChange.AddListener([shown](bool on) {
        if (shown) {
            shown->SetEnabled(on);
        }
    });
}

} // namespace vyr
