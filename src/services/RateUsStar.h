#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Image;
}

namespace vyr {

// One star of the rate-us prompt: filled or empty.
class RateUsStar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> image;
    std::string activeVisual;
    std::string inactiveVisual;
    engine::DesignerEvent<> onSetActive;

    void SetState(bool active);
    bool IsActive() const { return active_; }

private:
    bool active_ = false;
};

} // namespace vyr
