#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "lib/BuildInfoRuntime.h"

#include <memory>

namespace vyr {

// Shows the build information in a plain label when started.
class BuildInfoText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<const BuildInfoRuntime> buildInfo;

protected:
    void Start() override;
};

} // namespace vyr
