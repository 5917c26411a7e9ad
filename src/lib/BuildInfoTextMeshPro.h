#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "lib/BuildInfoRuntime.h"
#include "platform/RichText.h"

#include <memory>

namespace vyr {

// Shows the build information in a rich-text label when started.
class BuildInfoTextMeshPro : public engine::MonoBehaviour {
public:
    engine::Ref<platform::RichText> text;
    std::shared_ptr<const BuildInfoRuntime> buildInfo;

protected:
    void Start() override;
};

} // namespace vyr
