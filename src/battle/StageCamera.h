#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace vyr {

class IphoneXCameraFix;

// The stage's camera: its background takes the dark theme, and its screen fixes size the view on tall
// screens (a stage may ask for its own sizes per aspect ratio).
class StageCamera : public GameBehaviour {
public:
    // The aspect-ratio fixes among its children.
    std::vector<engine::Ref<IphoneXCameraFix>> screenFixes;

    // Every fix whose measured aspect ratio (height / width) lies within 0.1 of aspectRatio takes the
    // size and applies it on its next check.
    void OverrideOrthographicSize(float newSize, float aspectRatio);
    // Fills screenFixes from the children.
    void GetRequiredComponents();

protected:
    void OnInitialize() override;
};

} // namespace vyr
