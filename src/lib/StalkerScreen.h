#pragma once

#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "lib/Stalker.h"

#include <cstdint>

namespace vyr {

// A follower whose destination is its target converted between world, screen and UI space.
class StalkerScreen : public Stalker {
public:
    enum class ConversionType : std::int32_t { WorldToScreen = 0, WorldToView = 1, ScreenToWorld = 2 };

    engine::Ref<engine::Camera> camera;
    ConversionType conversionType = ConversionType::WorldToView;
    // Its width and height scale viewport coordinates.
    engine::Ref<engine::RectTransform> rootCanvasRect;

    void SetTarget(engine::Transform& followed) { Stalk(followed); }
    // Its own position without a target.
    engine::Vector3 targetPosition() const override;

protected:
    void Start() override;
};

} // namespace vyr
