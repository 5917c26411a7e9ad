#pragma once

#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <string_view>

namespace vyr {

// Follows a target (plus an offset) after every frame's updates: jumping, smoothing or at constant
// speed, with axes it may keep. While it is within `precision` of where it should be, onDone fires each
// frame.
class Stalker : public engine::MonoBehaviour {
public:
    enum class MovementType : std::int32_t { Instant = 0, SmoothDamp = 1, MoveTowards = 2 };
    // Flags on the destination.
    enum IgnoreComponent : std::int32_t {
        None = 0,
        X = 1,       // keep the current x
        Y = 2,       // keep the current y
        Z = 4,       // keep the current z
        BelowY0 = 8, // a destination below y 0 becomes 0
        LowerY = 16, // never move down
    };

    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    // Units per second; the smoothing time is 1 / speed.
    float speed = 3.0f;
    float precision = 0.1f;
    engine::DesignerEvent<> onDone;
    // The smoothing state.
    engine::Vector3 velocity;
    MovementType movementType = MovementType::MoveTowards;
    std::int32_t ignore = None;

    virtual engine::Vector3 position() const;
    virtual void SetPosition(engine::Vector3 value);
    // The target's world position plus the offset.
    virtual engine::Vector3 targetPosition() const;
    virtual void UpdateMovement();

    void Stalk(engine::Transform& followed) { target = &followed; }
    void Stop() { target = nullptr; }
    void StalkAtOnce(engine::Transform& followed);
    // Jumps to the destination once, keeping the movement type; needs a target.
    void Once();
    // Destroys the object of the given transform at the end of the frame.
    void Destroy(engine::Transform* transformToDestroy);
    // Needs a target with a receiver (the engine logs it otherwise).
    void SendMessageToTarget(std::string_view message);

    // The destination from the current position and the raw one, after `ignore`.
    engine::Vector3 Filter(engine::Vector3 current, engine::Vector3 destination) const;

protected:
    void LateUpdate() override;
};

} // namespace vyr
