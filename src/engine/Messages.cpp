/*
 * Delivers a call by method name to the scripts of active objects. Send tries one object and
 * SendUpwards repeats the delivery along the parent chain; both combine the results and report a
 * missing receiver only after the whole delivery has failed.
 */
#include "engine/Messages.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

#include <string>

namespace engine {

namespace {

bool Deliver(GameObject& object, std::string_view methodName) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    bool received = false;
    // A receiver may add components; those added meanwhile are not called.
    const std::size_t count = object.ComponentCount();
    // The live count is checked again on each pass because a receiver may also remove components.
    for (std::size_t i = 0; i < count && i < object.ComponentCount(); ++i) {
        if (auto* script = dynamic_cast<MonoBehaviour*>(&object.GetComponentAt(i))) {
            // The call stands left of the || so that it runs even after an earlier script has
            // received the message; the other way round, delivery would stop at the first
            // receiver.
            received = script->CallInvokable(methodName) || received;
        }
    }
    return received;
}

void ReportMissing(const GameObject& object, std::string_view methodName, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver) {
        Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver!", &object);
    }
}

} // namespace

bool Messages::Send(GameObject& object, std::string_view methodName, SendMessageOptions options) {
    const bool received = Deliver(object, methodName);
    if (!received) {
        ReportMissing(object, methodName, options);
    }
    return received;
}

bool Messages::SendUpwards(GameObject& object, std::string_view methodName, SendMessageOptions options) {
    bool received = false;
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        // An inactive object receives nothing, but the walk still goes on to its ancestors, which
        // may be active.
        received = Deliver(t->gameObject(), methodName) || received;
    }
    if (!received) {
        ReportMissing(object, methodName, options);
    }
    return received;
}

} // namespace engine
