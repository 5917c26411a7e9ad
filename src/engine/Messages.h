#pragma once

#include <string_view>

namespace engine {

class GameObject;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Calls a method by name on the scripts of an object (the names scripts register for timed calls).
class Messages {
public:
    // Every script of the object (active in the hierarchy) that knows the name is called at once. Without
    // a receiver the required form logs an error. Returns whether some script received it.
    static bool Send(GameObject& object, std::string_view methodName,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on the object and then on each of its ancestors.
    static bool SendUpwards(GameObject& object, std::string_view methodName,
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
};

} // namespace engine
