#pragma once

#include "engine/DrawOrder.h"
#include "engine/Event.h"
#include "engine/MonoBehaviour.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// Where a finger is in its life, as the frame's input step left it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The first finger on the screen: its pointer, screen position and phase.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Turns pointer input into the UI's pointer events: press, release, click, drag (begin, drag, end), enter
// and exit, sent to the top-most ray-cast target under the pointer (and up its hierarchy to the first
// object that handles the event). Input is queued by the input backend (or a test) and handled in the
// input step of the next frame, in the order it came. The input gate is where the game's input module
// plugs in: while it is closed no press and no release gets through (moves and drags still do). The back key
// is queued the same way and reads as down for the frame whose input step handled it.
class EventSystem : public MonoBehaviour {
public:
    // The event system enabled last; null when there is none.
    static EventSystem* current();

    // How far (pixels) a pressed pointer moves before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // `passes` says whether presses and releases get through now; an empty gate lets everything pass.
    void SetInputGate(std::function<bool()> passes) { gate_ = std::move(passes); }
    bool PressesPass() const;

    // Pointer input, handled in the next input step.
    void Press(Vector2 screenPosition, int pointerId = 0);
    void MoveTo(Vector2 screenPosition, int pointerId = 0);
    void Release(int pointerId = 0);
    void Click(Vector2 screenPosition, int pointerId = 0);
    // The back key (Android's back button, Escape on a desktop), handled in the next input step.
    void PressBackKey();
    // Typed text (UTF-8) and the erase key, for the selected object; handled in the next input step,
    // after the pointer input queued with them.
    void TypeText(std::string text);
    void DeleteBackward();
    // Whether the back key went down in this frame's input step.
    bool backKeyDown() const { return backKeyDown_; }
    // The same at the centre of an object's rectangle on screen (nothing for an object without one).
    void Press(const GameObject& target, int pointerId = 0);
    void MoveTo(const GameObject& target, int pointerId = 0);
    void Click(const GameObject& target, int pointerId = 0);
    // Where the centre of an object's rectangle is on screen; false for an object without a rectangle.
    static bool ScreenPointOf(const GameObject& target, Vector2& screenPoint);

    // Every ray-cast target under the screen point, top-most first. `results` is cleared first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // The top-most ray-cast target under the point; null when there is none.
    GameObject* ObjectUnder(Vector2 screenPosition) const;
    // Whether the pointer is over a ray-cast target (any pointer for -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The pointer is over a ray-cast target and its press went to a control (a button, a toggle), which it
    // selects: the press belongs to the interface.
    bool IsPressOnControl(int pointerId) const;
    // The state of a pointer that is down or has moved; null for an unknown one.
    const PointerEventData* PointerData(int pointerId) const;
    std::size_t PendingInputCount() const { return queued_.size(); }
    // A pointer (touch or primary button) was released in this frame's input step.
    bool ReleasedThisFrame() const;
    // The first finger down, as this frame's input step left it: began in this frame, moved or held
    // while down, ended (or cancelled, when the gate held its release back) in the frame it lifted.
    // False when no finger is down. A press the gate holds back starts no touch; fingers that come
    // down while the first one is down are never the first touch.
    bool GetFirstTouch(Touch& touch) const;

    // The selected object, which receives the navigation events; the first one is selected when the
    // input module activates.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = selected; }
    Ref<GameObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;

    // Handles the queued input now; the input step of the frame calls it.
    void ProcessInput();

    // A ray-cast hit with the draw order of its canvas.
    struct KeyedHit {
        DrawOrder::Key key;
        RaycastResult result;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class InputKind { Press, Move, Release, BackKey };
    struct InputEvent {
        InputKind kind;
        Vector2 position;
        int pointerId;
    };

    // One piece of typing: text, or the erase key when empty.
    struct TypedInput {
        std::string text;
    };

    void DeliverTyping(const std::vector<TypedInput>& typed);
    PointerEventData& PointerFor(int pointerId);
    void RemovePointer(int pointerId);
    void RaycastInto(PointerEventData& pointer);
    void HandlePress(PointerEventData& pointer);
    void HandleMove(PointerEventData& pointer);
    void HandleRelease(PointerEventData& pointer);
    void HandleDrag(PointerEventData& pointer);
    void HandleEnterExit(PointerEventData& pointer, GameObject* newEnter);
    void AgeFirstTouch();
    void TrackFirstTouch(const InputEvent& input, bool passes);

    int pixelDragThreshold_ = 10;
    bool backKeyDown_ = false;
    std::function<bool()> gate_;
    std::vector<InputEvent> queued_;
    std::int64_t lastReleaseFrame_ = -1;
    std::vector<InputEvent> processing_;
    std::vector<TypedInput> typed_;
    std::vector<TypedInput> typing_;
    std::vector<PointerEventData> pointers_;
    // Each pointer's last released press: what it pressed, when, and its click count.
    struct LastPress {
        int pointerId;
        Ref<GameObject> pressed;
        double time;
        int count;
    };
    std::vector<LastPress> lastPresses_;
    Ref<GameObject> selected_;
    Touch firstTouch_;
    bool hasFirstTouch_ = false;
    mutable std::vector<RaycastResult> raycastScratch_;
    mutable std::vector<KeyedHit> hitScratch_;
    World* world_ = nullptr;
    ListenerId inputListener_ = 0;
};

} // namespace engine
