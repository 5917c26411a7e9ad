#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A point in a clip that calls a method by name on the scripts of the animated object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

// A named animation of a given length. Only its events matter here: nothing is drawn.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;

    // Calls the events (listed in time order) whose time lies in (from, to] ([from, to] with `includeFrom`)
    // on the object's scripts. Looping clips wrap around their length.
    void FireEvents(GameObject& target, float from, float to, bool includeFrom) const;
};

} // namespace engine
