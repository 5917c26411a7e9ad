#pragma once

#include "app/InfoPopup.h"
#include "engine/Ref.h"
#include "services/Requests.h"

#include <functional>

namespace engine {
class Image;
}

namespace vyr {

// Asks the player before the system's permission prompt (lazily loaded page).
class RequestPermissionScript : public InfoPopup {
public:
    engine::Ref<engine::Image> icon;
    // The title and question terms, localized by the page's labels.
    RequestData request;
    std::function<void()> onAccept;
    std::function<void()> onReject;

    // Nothing while requested or visible.
    virtual void Setup(const RequestData& data, std::function<void()> accept, std::function<void()> reject);
};

} // namespace vyr
