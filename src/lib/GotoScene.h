#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace vyr {

// Switches scenes, replacing every loaded scene; at most one asynchronous load at a time.
class GotoScene : public engine::MonoBehaviour {
public:
    engine::Coroutine isLoading;
    bool IsLoading() const { return loading_; }

    void GotoDirect(std::string_view scene);
    // Ignored while a load runs. `progress` hears the load's progress (0 to 1) once a frame until it is done.
    // False (logged) when the load cannot start, such as for a scene that is not registered: the current
    // scene stays.
    bool GotoAsync(std::string scene, std::function<void(float)> progress = {});

private:
    engine::Routine LoadSequence(std::string scene, std::function<void(float)> progress);

    bool loading_ = false;
};

} // namespace vyr
