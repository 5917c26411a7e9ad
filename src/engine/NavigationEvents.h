#pragma once

#include "engine/Vector2.h"

#include <string>

namespace engine {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// What a navigation event carries: the move (for a move event) and whether a handler took care of it.
struct AxisEventData {
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
    bool used = false;
    void Use() { used = true; }
};

// Handlers of the selected object, called by the input module's navigation.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(AxisEventData& eventData) = 0;
};

class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(AxisEventData& eventData) = 0;
};

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(AxisEventData& eventData) = 0;
};

// Typing into the selected object: text as the keyboard produced it (UTF-8), and the erase key.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnDeleteBackward() = 0;
};

} // namespace engine
