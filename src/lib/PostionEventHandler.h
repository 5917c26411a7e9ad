#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "lib/ScorePosition.h"
#include "lib/TypedEvents.h"

namespace vyr {

// Turns positions (and score amounts) into designer events.
class PostionEventHandler : public engine::MonoBehaviour {
public:
    Vector3Event onPosition;
    IntEvent onInt;
    engine::Vector3 offset;

    // Fires onPosition with the position plus the offset.
    void SetPosition(engine::Vector3 vector) { onPosition.Invoke(vector + offset); }
    // The position, then the amount.
    void SetPosition(const ScorePosition& sp) {
        SetPosition(sp.position);
        onInt.Invoke(sp.amount);
    }
};

} // namespace vyr
