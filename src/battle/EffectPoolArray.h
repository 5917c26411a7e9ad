#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

#include <vector>

namespace vyr {

class EffectPool;

// A request of a designer hook: which pool (one-based with the default offset) and where.
struct EffectPoolArrayInfo {
    int index = 0;
    engine::Vector3 position;
};

// Chooses one of several effect pools by index; an index beyond either end picks the first or last.
class EffectPoolArray : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<EffectPool>> array;
    // Subtracted from a request's index.
    int offset = 1;

    void Handle(const EffectPoolArrayInfo& info);
};

} // namespace vyr
