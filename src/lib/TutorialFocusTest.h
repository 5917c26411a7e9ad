#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/TutorialFocus.h"

namespace vyr {

// Developer aid: shows a focus while this component is enabled and hides it when disabled.
class TutorialFocusTest : public engine::MonoBehaviour {
public:
    engine::Ref<TutorialFocus> testFocus;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vyr
