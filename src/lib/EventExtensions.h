#pragma once

#include "engine/DesignerEvent.h"

#include <functional>
#include <type_traits>

namespace vyr {

// Listener registration that never registers twice: the listener is taken out of the event's run-time
// listeners first, then added, so it is there exactly once, at the end of the call order.
class EventExtensions {
public:
    template <class T, class... Args>
    static void AddLazyListener(engine::DesignerEvent<Args...>& event, T* object,
                                void (T::*method)(Args...)) {
        event.RemoveListener(object, method);
        event.AddListener(object, method);
    }
    template <class... Args>
    static void AddLazyListener(engine::DesignerEvent<Args...>& event, const engine::ListenerKey& key,
                                std::type_identity_t<std::function<void(Args...)>> listener) {
        event.RemoveListener(key);
        event.AddListener(key, std::move(listener));
    }
};

} // namespace vyr
