/*
 * Sends keyboard and axis navigation to the selected UI object, frame by frame. Update samples the
 * mouse, activates the module once some input calls for it, and then has Process offer update,
 * move and submit or cancel events in that order. Execute delivers them to the object's
 * components, and the used flag that comes back decides whether the next stage runs. Move repeats
 * are timed through the count, time and vector kept from the last move sent. Clicks and touches
 * are not sent from here; the module supplies the gate for them and ends a drag when the focus is
 * lost.
 */
#include "services/TarnputModule.h"

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputButtons.h"
#include "engine/Time.h"
#include "game/IGameController.h"

#include <cmath>

namespace vyr {

namespace {

// Desktop platforms send no input events while the window has no focus.
constexpr bool IgnoresEventsWithoutFocus = true;

// Calls the handler on every active component of the object that has it.
template <class Handler, class Call>
void Execute(engine::GameObject* object, Call call) {
    // Null is allowed because the move event is sent without first checking that anything is
    // selected.
    if (object == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        engine::Component& component = object->GetComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        const auto* behaviour = dynamic_cast<engine::Behaviour*>(&component);
        // A handler that is not a Behaviour has no enabled state to ask for, so it is called
        // regardless.
        if (handler != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
            call(*handler);
        }
    }
}

engine::MoveDirection DetermineMoveDirection(engine::Vector2 move, float deadZone) {
    // Both sides are squared, which spares a square root: with a dead zone of 0.6, a move of (0.3,
    // 0.4) gives 0.25 against 0.36 and counts as None.
    if (move.sqrMagnitude() < deadZone * deadZone) {
        return engine::MoveDirection::None;
    }
    // The longer axis wins, and a tie goes to the vertical one: (1, 1) gives Up.
    if (std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0.0f ? engine::MoveDirection::Right : engine::MoveDirection::Left;
    }
    return move.y > 0.0f ? engine::MoveDirection::Up : engine::MoveDirection::Down;
}

bool IsZero(float value) {
    return std::abs(value) < 1e-6f;
}

} // namespace

void TarnputModule::Initialize(IGameController& gameController) {
    gameController_ = gameController;
}

bool TarnputModule::PassesPointerEvents() const {
    const IGameController* controller = gameController_.get();
    // Without a game controller there is no blocker to ask, so the gate stands open.
    return controller == nullptr || !controller->interactionBlocker.Blocked();
}

engine::EventSystem* TarnputModule::Events() const {
    return engine::EventSystem::current();
}

void TarnputModule::Update() {
    // Runs before the activation test, which compares the two mouse positions sampled here. A
    // module activated in this frame is also processed in it.
    UpdateModule();
    if (!active_ && IsModuleSupported() && ShouldActivateModule()) {
        ActivateModule();
    }
    if (active_) {
        Process();
    }
}

void TarnputModule::OnDisable() {
    if (active_) {
        DeactivateModule();
    }
}

void TarnputModule::OnApplicationFocus(bool focus) {
    hasFocus_ = focus;
}

void TarnputModule::UpdateModule() {
    if (!hasFocus_ && IgnoresEventsWithoutFocus) {
        // A drag running when the focus went is ended and forgotten.
        engine::EventSystem* events = Events();
        const engine::PointerEventData* pointer = events != nullptr ? events->PointerData(0) : nullptr;
        if (pointer != nullptr && pointer->dragging) {
            events->Release(0);
        }
        // Both mouse positions stay as they were, so the first sample after the focus returns
        // shows the whole distance moved meanwhile.
        return;
    }
    m_LastMousePosition = m_MousePosition;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    m_MousePosition = {mouse.x, mouse.y};
}

bool TarnputModule::IsModuleSupported() const {
    // A mouse is always present here.
    return true;
}

bool TarnputModule::ShouldActivateModule() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    engine::Touch touch;
    const engine::EventSystem* events = Events();
    // One signal is enough, and a mouse movement of any length counts.
    return m_ForceModuleActive || engine::InputButtons::GetButtonDown(m_SubmitButton) ||
           engine::InputButtons::GetButtonDown(m_CancelButton) ||
           !IsZero(engine::InputButtons::GetAxisRaw(m_HorizontalAxis)) ||
           !IsZero(engine::InputButtons::GetAxisRaw(m_VerticalAxis)) ||
           (m_MousePosition - m_LastMousePosition).sqrMagnitude() > 0.0f ||
           engine::Input::GetMouseButtonDown(0) || (events != nullptr && events->GetFirstTouch(touch));
}

void TarnputModule::ActivateModule() {
    active_ = true;
    if (engine::EventSystem* events = Events()) {
        engine::GameObject* selected = events->currentSelectedGameObject();
        // An existing selection is kept; the event system's first object is only the fallback.
        events->SetSelectedGameObject(selected != nullptr ? selected : events->firstSelectedGameObject.get());
    }
}

void TarnputModule::DeactivateModule() {
    active_ = false;
    if (engine::EventSystem* events = Events()) {
        // With the selection gone, a later activation starts from the first object again unless
        // something has been selected since.
        events->SetSelectedGameObject(nullptr);
    }
}

const engine::PointerEventData* TarnputModule::GetMousePointerEventData() const {
    const engine::EventSystem* events = Events();
    return events != nullptr ? events->PointerData(0) : nullptr;
}

void TarnputModule::Process() {
    if (!hasFocus_ && IgnoresEventsWithoutFocus) {
        return;
    }
    engine::EventSystem* events = Events();
    if (events == nullptr) {
        return;
    }
    // Touches and the mouse go through the event system's own input step, behind the gate.
    bool used = SendUpdateEventToSelectedObject();
    // A used update event holds back both later stages for this frame, and a used move holds back
    // submit and cancel.
    if (events->sendNavigationEvents) {
        if (!used) {
            used = SendMoveEventToSelectedObject();
        }
        if (!used) {
            SendSubmitEventToSelectedObject();
        }
    }
}

engine::Vector2 TarnputModule::GetRawMoveVector() const {
    engine::Vector2 move{engine::InputButtons::GetAxisRaw(m_HorizontalAxis),
                         engine::InputButtons::GetAxisRaw(m_VerticalAxis)};
    // A button press on an axis counts in full.
    if (engine::InputButtons::GetButtonDown(m_HorizontalAxis)) {
        // Only the sign survives, so 0.3 becomes 1, while an axis at exactly zero stays zero
        // despite the press.
        move.x = move.x < 0.0f ? -1.0f : (move.x > 0.0f ? 1.0f : 0.0f);
    }
    if (engine::InputButtons::GetButtonDown(m_VerticalAxis)) {
        move.y = move.y < 0.0f ? -1.0f : (move.y > 0.0f ? 1.0f : 0.0f);
    }
    return move;
}

bool TarnputModule::SendUpdateEventToSelectedObject() {
    engine::EventSystem* events = Events();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected == nullptr) {
        return false;
    }
    engine::AxisEventData data;
    Execute<engine::IUpdateSelectedHandler>(
        selected, [&](engine::IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // One record is shared by all handlers of the object, and its flag is the answer for them
    // together.
    return data.used;
}

bool TarnputModule::SendMoveEventToSelectedObject() {
    const auto now = static_cast<float>(engine::Time::unscaledTime());
    const engine::Vector2 movement = GetRawMoveVector();
    if (IsZero(movement.x) && IsZero(movement.y)) {
        // Releasing the axes ends the repeat sequence, so the next hold begins a new one.
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    // The dot product is positive when the directions are less than 90 degrees apart: (1, 0) after
    // (1, 0) gives 1, but (0, 1) after (1, 0) gives 0 and counts as a turn.
    const bool similarDirection = movement.x * m_LastMoveVector.x + movement.y * m_LastMoveVector.y > 0.0f;
    // A fresh press skips the wait; only a held axis is throttled.
    if (!engine::InputButtons::GetButtonDown(m_HorizontalAxis) &&
        !engine::InputButtons::GetButtonDown(m_VerticalAxis)) {
        // The first repeat waits the repeat delay, later ones the action rate.
        const float wait =
            similarDirection && m_ConsecutiveMoveCount == 1 ? m_RepeatDelay : 1.0f / m_InputActionsPerSecond;
        // At 10 actions per second, a move sent at 2.0 s lets the next one through only after 2.1
        // s.
        if (now <= m_PrevActionTime + wait) {
            return false;
        }
    }
    engine::AxisEventData data;
    data.moveVector = movement;
    data.moveDir = DetermineMoveDirection(movement, MoveDeadZone);
    if (data.moveDir == engine::MoveDirection::None) {
        // A move inside the dead zone reaches no handler and leaves the stored time and vector
        // untouched.
        m_ConsecutiveMoveCount = 0;
        return data.used;
    }
    engine::EventSystem* events = Events();
    Execute<engine::IMoveHandler>(events != nullptr ? events->currentSelectedGameObject() : nullptr,
                                  [&](engine::IMoveHandler& h) { h.OnMove(data); });
    if (!similarDirection) {
        // Together with the increment below, a turn leaves the count at 1, so holding the new
        // direction waits the repeat delay first.
        m_ConsecutiveMoveCount = 0;
    }
    ++m_ConsecutiveMoveCount;
    // Time and vector are stored even when no handler used the event, so the throttle does not
    // depend on the selection.
    m_PrevActionTime = now;
    m_LastMoveVector = movement;
    return data.used;
}

bool TarnputModule::SendSubmitEventToSelectedObject() {
    engine::EventSystem* events = Events();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (selected == nullptr) {
        return false;
    }
    engine::AxisEventData data;
    if (engine::InputButtons::GetButtonDown(m_SubmitButton)) {
        Execute<engine::ISubmitHandler>(selected, [&](engine::ISubmitHandler& h) { h.OnSubmit(data); });
    }
    // Not an alternative to submit: if both buttons go down in one frame, both events are sent
    // with the same record.
    if (engine::InputButtons::GetButtonDown(m_CancelButton)) {
        Execute<engine::ICancelHandler>(selected, [&](engine::ICancelHandler& h) { h.OnCancel(data); });
    }
    return data.used;
}

} // namespace vyr
