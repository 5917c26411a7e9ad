/*
 * Holds the trigger aspect and target height that Check compares and applies, with the last
 * measurement and result kept beside them.
 */
#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace vyr {

// Gives a popup its tall-screen height.
class PopUpSizeFix : public engine::MonoBehaviour {
public:
    float AR = 0.0f;
    float triggerAR = 2.15f;
    engine::Ref<engine::RectTransform> rectTransform;
    float setHeight = 0.0f;
    // While set, Update checks again each frame, so a changed screen shape is picked up.
    bool enableScreenShotMode = false;
    bool isInUse = false;

    void Check(bool atCreation);

protected:
    void Awake() override { Check(true); }
    void Update() override;
};

} // namespace vyr
