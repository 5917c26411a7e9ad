#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Selectable.h"
#include "lib/TypedEvents.h"

namespace vyr {

// The double-tap lock and state events of a smart control: a click starts a lock of `delayInteraction`
// seconds of game time during which further clicks are swallowed.
class SmartCore {
public:
    enum class BlockResult { Succeeded = 0, Failed = 1 };

    SmartCore() = default;
    SmartCore(const SmartCore&) = delete;
    SmartCore& operator=(const SmartCore&) = delete;
    virtual ~SmartCore() = default;

    bool useEvents = false;
    float delayInteraction = 0.5f;
    // Game time (seconds) before which clicks are swallowed.
    float blockUntil = 0.0f;
    engine::DesignerEvent<> onNormal;
    engine::DesignerEvent<> onHighlighted;
    engine::DesignerEvent<> onPressed;
    engine::DesignerEvent<> onDisabled;
    ColorEvent onColorTint;

    // True for a control that is not interactable (the lock untouched); otherwise true exactly when a new
    // lock cannot start, so an accepted click starts one.
    virtual bool IsBlockingInteraction(bool isInteractable);
    virtual BlockResult BlockInteraction(float length);
    // The next click passes.
    virtual void ResetInteraction();
    // With useEvents, the event of the state (0 normal, 1 highlighted, 2 pressed, 3 disabled).
    virtual void DoStateTransition(int state, bool instant);
    // With a colour-tint transition, the state's colour of the set (without its multiplier).
    void HandleTint(engine::Selectable::Transition transition, const engine::Selectable::ColorBlock& colors,
                    int state);

    // The engine's scaled time since start.
    static float GameTime();
};

} // namespace vyr
