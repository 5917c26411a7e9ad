#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/TypedEvents.h"

#include <string>
#include <vector>

namespace vyr {

// Raises one of its texts, picked at random, each time it is enabled (unless switched off).
class PickAText : public engine::MonoBehaviour {
public:
    std::vector<std::string> texts;
    StringEvent onText;
    bool onEnable = true;

    // Without texts it logs an error and raises nothing.
    void PickText();
    // Picks again by deactivating and reactivating the object (only activates an inactive one).
    void ForcedPick();

protected:
    void OnEnable() override;
};

} // namespace vyr
