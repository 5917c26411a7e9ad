#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/NavigationEvents.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <string>

namespace engine {
class EventSystem;
class GameObject;
} // namespace engine

namespace vyr {

class IGameController;

// The game's input module for the event system: the event system turns touches and the mouse into
// pointer events, and this module holds presses and releases back while the game's interaction blocker
// blocks (its gate), sends the navigation events (update, move with its rate and repeat delay, submit,
// cancel) to the selected object, and activates and deactivates itself with the input it sees.
class TarnputModule : public engine::MonoBehaviour {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };
    // A move vector shorter than this sends no move.
    static constexpr float MoveDeadZone = 0.6f;

    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10.0f;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;

    // Links the module to the game (at every start of the game, before its interaction blocker starts).
    void Initialize(IGameController& gameController);
    // The gate: while false, no press and no release goes through.
    bool PassesPointerEvents() const;

    // The base's operations, in slot order.
    void Process();
    bool ShouldActivateModule() const;
    void DeactivateModule();
    void ActivateModule();
    void UpdateModule();
    bool IsModuleSupported() const;
    const engine::PointerEventData* GetMousePointerEventData() const;
    bool ForceAutoSelect() const { return false; }

    InputMode currentInputMode() const { return InputMode::Mouse; }
    bool IsActive() const { return active_; }

    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string axis) { m_HorizontalAxis = std::move(axis); }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    void SetVerticalAxis(std::string axis) { m_VerticalAxis = std::move(axis); }
    const std::string& submitButton() const { return m_SubmitButton; }
    void SetSubmitButton(std::string button) { m_SubmitButton = std::move(button); }
    const std::string& cancelButton() const { return m_CancelButton; }
    void SetCancelButton(std::string button) { m_CancelButton = std::move(button); }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float rate) { m_InputActionsPerSecond = rate; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float seconds) { m_RepeatDelay = seconds; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool force) { m_ForceModuleActive = force; }
    bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool allow) { m_ForceModuleActive = allow; }

protected:
    // Once a frame: the module's own update, activation, then its processing.
    void Update() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override;

private:
    engine::EventSystem* Events() const;
    engine::Vector2 GetRawMoveVector() const;
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

    engine::Ref<IGameController> gameController_;
    // Long ago, so the first move goes at once.
    float m_PrevActionTime = -1.0e9f;
    engine::Vector2 m_LastMoveVector;
    int m_ConsecutiveMoveCount = 0;
    engine::Vector2 m_LastMousePosition;
    engine::Vector2 m_MousePosition;
    bool active_ = false;
    bool hasFocus_ = true;
};

} // namespace vyr
