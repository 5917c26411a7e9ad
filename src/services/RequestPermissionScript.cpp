#include "services/RequestPermissionScript.h"

#include "engine/Image.h"

#include <utility>

namespace vyr {

void RequestPermissionScript::Setup(const RequestData& data, std::function<void()> accept,
                                    std::function<void()> reject) {
    if (IsRequestedOrVisible()) {
        return;
    }
    if (icon && !data.icon.empty()) {
        icon->sprite = data.icon;
    }
    request = data;
    onAccept = std::move(accept);
    onReject = std::move(reject);
}

} // namespace vyr
