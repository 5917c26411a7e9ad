#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace vyr {

// Shows its object at a place.
class ShowMe : public engine::MonoBehaviour {
public:
    void ShowAt(engine::Vector3 position);
};

} // namespace vyr
