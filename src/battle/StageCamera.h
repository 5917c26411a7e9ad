#pragma once

#include "app/GameBehaviour.h"

#include <vector>

namespace vyr {

// The stage's camera; its screen-format fixes come with the UI pieces.
class StageCamera : public GameBehaviour {
public:
    // An orthographic size a stage asks for on screens of one aspect ratio (height / width).
    struct SizeOverride {
        float orthographicSize = 0.0f;
        float aspectRatio = 0.0f;
    };

    // Replaces an earlier request for the same aspect ratio.
    void OverrideOrthographicSize(float orthographicSize, float aspectRatio);
    const std::vector<SizeOverride>& SizeOverrides() const { return sizeOverrides_; }

protected:
    void OnInitialize() override;

private:
    std::vector<SizeOverride> sizeOverrides_;
};

} // namespace vyr
