#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/PointerEventData.h"
#include "lib/TypedEvents.h"

namespace vyr {

// Relays every drag over its object as an event with the drag's movement since the last drag event.
class UIDragHandler : public engine::MonoBehaviour, public engine::IDragHandler {
public:
    Vector2Event onDrag;

    void OnDrag(engine::PointerEventData& eventData) override { onDrag.Invoke(eventData.delta); }
};

} // namespace vyr
