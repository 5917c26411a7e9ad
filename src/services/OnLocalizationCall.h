#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"

namespace vyr {

// A relay bound to a localization event with the scene: it passes the call on to onUpdateLocalization.
class OnLocalizationCall : public engine::MonoBehaviour {
public:
    engine::DesignerEvent<> onUpdateLocalization;

    void OnUpdateLocalization() { onUpdateLocalization.Invoke(); }
};

} // namespace vyr
