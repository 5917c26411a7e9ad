#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/MinMaxInt.h"
#include "platform/RichText.h"

namespace vyr {

// Picks a world-space label's font size from the screen's size at start.
class ScaleToResolution : public engine::MonoBehaviour {
public:
    MinMaxInt fontSizes;
    MinMaxInt screenWidth;
    MinMaxInt screenHeight;
    // 0 uses the height only, 1 the width only.
    float useWidth = 1.0f;
    engine::Ref<platform::RichText> text;
    int inUse = 0;

protected:
    void Start() override;
};

} // namespace vyr
