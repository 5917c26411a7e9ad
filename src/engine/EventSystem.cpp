/*
 * Turns queued pointer, back-key and text input into handler calls on game objects. Press, MoveTo,
 * Release and the typing calls only fill queues; ProcessInput, run by the world's onInput event
 * while the component is enabled, empties them, pointers first and typing last. A press or move
 * casts a ray through RaycastAll, which sorts the hit graphics topmost first, and the front one
 * becomes the object under the pointer. The Handle methods keep press, drag and hover state in
 * that pointer's PointerEventData, which is made at its first event and dropped at its release.
 */
#include "engine/EventSystem.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/NavigationEvents.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Selectable.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr double doubleClickSeconds = 0.3;

// Systems in the order they were enabled. The last one is current(), so disabling it hands the
// role back to the one enabled before it.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// ---- calling handlers ----

// Each component is asked once which handlers it implements; after that a search tests a bit and a call
// reads the component seen as the handler from its slot.
template <class Handler>
constexpr int handlerSlot = -1;
template <>
constexpr int handlerSlot<IPointerDownHandler> = 0;
template <>
constexpr int handlerSlot<IPointerUpHandler> = 1;
template <>
constexpr int handlerSlot<IPointerClickHandler> = 2;
template <>
constexpr int handlerSlot<IPointerEnterHandler> = 3;
template <>
constexpr int handlerSlot<IPointerExitHandler> = 4;
template <>
constexpr int handlerSlot<IBeginDragHandler> = 5;
template <>
constexpr int handlerSlot<IDragHandler> = 6;
template <>
constexpr int handlerSlot<IEndDragHandler> = 7;

// Slot 2, the click handler, gives bit 4. The mask has 16 bits, so slots must stay below 16.
template <class Handler>
constexpr std::uint16_t handlerBit = static_cast<std::uint16_t>(1u << handlerSlot<Handler>);

template <class Handler>
void FindHandler(Component& component, Component::HandlerTable& table) {
    // A handler type without its own handlerSlot specialization keeps -1, and this stops the build
    // before that becomes a shift count or an array index.
    static_assert(handlerSlot<Handler> >= 0 &&
                  handlerSlot<Handler> < static_cast<int>(Component::handlerSlots));
    if (Handler* handler = dynamic_cast<Handler*>(&component)) {
        table.bits = static_cast<std::uint16_t>(table.bits | handlerBit<Handler>);
        // The pointer is converted to Handler before it becomes void, because with several base
        // classes the handler part can lie at another address than the component. AsHandler must
        // cast back to exactly this type.
        table.at[handlerSlot<Handler>] = static_cast<void*>(handler);
    }
}

template <class... Handlers>
void FindHandlers(Component& component, Component::HandlerTable& table) {
    (FindHandler<Handlers>(component, table), ...);
}

const Component::HandlerTable& HandlersOf(const Component& component) {
    // A handler that has a slot but is missing from this list never gets its bit set, so
    // components implementing it would not be called.
    return component.Handlers(
        FindHandlers<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                     IPointerExitHandler, IBeginDragHandler, IDragHandler, IEndDragHandler>);
}

// The component seen as the handler when it takes the event now: it implements the handler and, as a
// behaviour, is active and enabled; null otherwise.
template <class Handler>
Handler* AsHandler(const Component& component) {
    const Component::HandlerTable& table = HandlersOf(component);
    if ((table.bits & handlerBit<Handler>) == 0) {
        return nullptr;
    }
    // The enabled state is read at each call and not kept in the table, since it can change at any
    // time. Components that are not behaviours skip this test and take events whenever they
    // implement the handler.
    if (component.Is(ComponentKind::Behaviour) &&
        !static_cast<const Behaviour&>(component).isActiveAndEnabled()) {
        return nullptr;
    }
    return static_cast<Handler*>(table.at[handlerSlot<Handler>]);
}

template <class Handler>
bool Takes(const Component& component) {
    return AsHandler<Handler>(component) != nullptr;
}

// The bit was found by the same cast on the finished component, whose type stays: a search needs no cast.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (Takes<Handler>(object.GetComponentAt(i))) {
            return true;
        }
    }
    return false;
}

// Calls the handler on every component of the object that has it; false when none has.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (object == nullptr) {
        return false;
    }
    bool handled = false;
    // The count is read again on each pass and AsHandler is asked just before each call, so a
    // handler that disables its object keeps the components after it from being called.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->GetComponentAt(i);
        if (Handler* handler = AsHandler<Handler>(component)) {
            // Set before the call, so a handler that throws still counts as having handled the
            // event.
            handled = true;
            ContainExceptions(&component, [&] { call(*handler); });
        }
    }
    return handled;
}

// The object itself or the nearest one above that handles the event.
template <class Handler>
GameObject* EventHandler(GameObject* object) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (HasHandler<Handler>(t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* object, Call call) {
    // The event goes to one object, the nearest that handles it, and does not travel further up.
    // The result is null when nothing on the path handles it, which Execute accepts.
    GameObject* target = EventHandler<Handler>(object);
    Execute<Handler>(target, call);
    return target;
}

// ---- ray-cast order ----

using KeyedHit = EventSystem::KeyedHit;

// Used as the less-than of the sort, so what is drawn over the rest comes first.
bool OnTop(const KeyedHit& a, const KeyedHit& b) {
    return DrawOrder::DrawnOver(a.key, a.result.gameObject->transform(), b.key,
                                b.result.gameObject->transform());
}

// The event camera of the canvas asked last and the screen point's ray through it: the graphics of one canvas
// mostly come one after the other, and nothing changes while a ray cast runs.
struct CanvasRay {
    const Canvas* canvas = nullptr;
    const Camera* camera = nullptr;
    Ray ray;
    // The normal of the rectangle asked last, by its rotation's bits: most rectangles are not turned, and
    // equal bits give the same normal.
    bool hasNormal = false;
    Quaternion rotation;
    Vector3 normal;
};

Vector3 NormalOf(const Quaternion& rotation, CanvasRay& known) {
    // Comparing bits can only err towards extra work: 0 and -0 count as different and cost one
    // more PlaneNormal call.
    if (!known.hasNormal || std::memcmp(&known.rotation, &rotation, sizeof(Quaternion)) != 0) {
        known.hasNormal = true;
        known.rotation = rotation;
        known.normal = RectTransformUtility::PlaneNormal(rotation);
    }
    return known.normal;
}

// The graphic's canvas when the screen point hits the graphic, with the point on its rectangle.
const Canvas* HitsGraphic(const Graphic& graphic, Vector2 screen, CanvasRay& known, Vector3& world) {
    if (!graphic.raycastTarget) {
        return nullptr;
    }
    const RectTransform* rect = graphic.rectTransform();
    const Canvas* canvas = graphic.canvas();
    if (rect == nullptr || canvas == nullptr || !graphic.GroupsAllowRaycasts()) {
        return nullptr;
    }
    // Only the canvas is compared, not the screen point, so a CanvasRay serves a single screen
    // position. RaycastAll makes a new one for each cast.
    if (known.canvas != canvas) {
        known.canvas = canvas;
        known.camera = canvas->eventCamera();
        known.ray = RectTransformUtility::ScreenPointToRay(screen, known.camera);
    }
    const Camera* camera = known.camera;
    Vector3 point;
    if (!RectTransformUtility::RayToWorldPointOnPlane(known.ray, rect->position(),
                                                      NormalOf(rect->rotation(), known), point)) {
        return nullptr;
    }
    // Testing in the rectangle's own space makes position, rotation and scale drop out, leaving a
    // plain bounds check. Both edges count as inside: with x from -50 to 50, a point at exactly 50
    // hits, and so does a neighbour that starts there.
    const Vector3 local = rect->InverseTransformPoint(point);
    const Rect r = rect->rect();
    const bool inside =
        local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
    if (!inside || !RectMask2D::Contains(graphic.gameObject(), point)) {
        return nullptr;
    }
    // Written before the graphic's own last check, so the caller may use it only when a canvas is
    // returned.
    world = point;
    return graphic.IsRaycastLocationValid(screen, camera) ? canvas : nullptr;
}

// Walks up from a and, for each step, up from b; the first match is the nearest shared ancestor.
// That can be a or b itself, when one lies above the other, and is null when they hang from
// different roots.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) {
        return nullptr;
    }
    for (Transform* x = &a->transform(); x != nullptr; x = x->parent()) {
        for (Transform* y = &b->transform(); y != nullptr; y = y->parent()) {
            if (x == y) {
                return &x->gameObject();
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem* EventSystem::current() {
    const std::vector<EventSystem*>& enabled = Enabled();
    return enabled.empty() ? nullptr : enabled.back();
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    // The world is remembered so that OnDisable removes the listener from the same world it was
    // added to. The listener captures this, so it must not outlive the enabled component.
    world_ = &gameObject().world();
    inputListener_ = world_->onInput.AddListener([this] { ProcessInput(); });
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    if (world_ != nullptr) {
        world_->onInput.RemoveListener(inputListener_);
        world_ = nullptr;
    }
}

// Without a gate everything passes. The gate is asked anew for each input, so it can close between
// a press and its release.
bool EventSystem::PressesPass() const {
    return !gate_ || gate_();
}

void EventSystem::Press(Vector2 screenPosition, int pointerId) {
    queued_.push_back({InputKind::Press, screenPosition, pointerId});
}

void EventSystem::MoveTo(Vector2 screenPosition, int pointerId) {
    queued_.push_back({InputKind::Move, screenPosition, pointerId});
}

bool EventSystem::ReleasedThisFrame() const {
    return lastReleaseFrame_ == Time::frameCount();
}

void EventSystem::PressBackKey() {
    queued_.push_back({InputKind::BackKey, Vector2::zero(), 0});
}

void EventSystem::TypeText(std::string text) {
    if (!text.empty()) {
        typed_.push_back({std::move(text)});
    }
}

void EventSystem::DeleteBackward() {
    // An entry without text stands for one deletion, which is why TypeText drops empty strings.
    // Sharing one queue keeps typing and deleting in the order they came.
    typed_.push_back({});
}

void EventSystem::DeliverTyping(const std::vector<TypedInput>& typed) {
    for (const TypedInput& input : typed) {
        // A click in the same frame may have selected another field; the typing goes to it.
        GameObject* target = selected_.get();
        auto* handler = target != nullptr && target->activeInHierarchy()
                            ? target->GetComponent<ITextInputHandler>()
                            : nullptr;
        if (handler == nullptr) {
            continue;
        }
        if (input.text.empty()) {
            handler->OnDeleteBackward();
        } else {
            handler->OnTextInput(input.text);
        }
    }
}

void EventSystem::Release(int pointerId) {
    // The zero position is a filler that ProcessInput does not read: a release happens where its
    // pointer was last pressed or moved.
    queued_.push_back({InputKind::Release, Vector2::zero(), pointerId});
}

void EventSystem::Click(Vector2 screenPosition, int pointerId) {
    Press(screenPosition, pointerId);
    Release(pointerId);
}

bool EventSystem::ScreenPointOf(const GameObject& target, Vector2& screenPoint) {
    const RectTransform* rect = RectTransform::Of(target);
    if (rect == nullptr) {
        return false;
    }
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite, so their mean is the centre: (0, 0) and (100, 40) give (50,
    // 20).
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = Canvas::Find(target);
    screenPoint =
        RectTransformUtility::WorldToScreenPoint(canvas != nullptr ? canvas->eventCamera() : nullptr, centre);
    return true;
}

// The point is worked out now but used when the queue is processed. It goes through the normal ray
// cast, so a graphic drawn over the target takes the press instead. A target without a
// RectTransform queues nothing.
void EventSystem::Press(const GameObject& target, int pointerId) {
    Vector2 point;
    if (ScreenPointOf(target, point)) {
        Press(point, pointerId);
    }
}

void EventSystem::MoveTo(const GameObject& target, int pointerId) {
    Vector2 point;
    if (ScreenPointOf(target, point)) {
        MoveTo(point, pointerId);
    }
}

void EventSystem::Click(const GameObject& target, int pointerId) {
    Vector2 point;
    if (ScreenPointOf(target, point)) {
        Click(point, pointerId);
    }
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    // Kept between calls, so that a ray cast allocates nothing once the list has grown.
    std::vector<KeyedHit>& hits = hitScratch_;
    hits.clear();
    CanvasRay known;
    for (Graphic* graphic : Graphic::ActiveGraphics()) {
        Vector3 world;
        if (const Canvas* canvas = HitsGraphic(*graphic, screenPosition, known, world)) {
            const Canvas& sorting = canvas->sortingCanvas();
            // The key holds the layer's value, which gives the sort order, while the result
            // carries the layer's ID. The two are not interchangeable.
            hits.push_back({DrawOrder::Of(*canvas),
                            {Ref<GameObject>(&graphic->gameObject()), screenPosition, world,
                             sorting.sortingLayerID(), sorting.sortingOrder()}});
        }
    }
    std::sort(hits.begin(), hits.end(), OnTop);
    for (KeyedHit& hit : hits) {
        results.push_back(std::move(hit.result));
    }
    hits.clear();
}

GameObject* EventSystem::ObjectUnder(Vector2 screenPosition) const {
    RaycastAll(screenPosition, raycastScratch_);
    return raycastScratch_.empty() ? nullptr : raycastScratch_.front().gameObject.get();
}

bool EventSystem::IsPressOnControl(int pointerId) const {
    if (!IsPointerOverGameObject(pointerId)) {
        return false;
    }
    const PointerEventData* pointer = PointerData(pointerId);
    // The Selectable must be on the pressed object itself; parents are not searched. Once a drag
    // has taken the press away, pointerPress is empty and the answer is false.
    return pointer != nullptr && pointer->pointerPress &&
           pointer->pointerPress->GetComponent<Selectable>() != nullptr;
}

// A negative ID asks about any pointer. A released pointer is removed from the list, so it no
// longer counts.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const PointerEventData& pointer : pointers_) {
        if ((pointerId < 0 || pointer.pointerId == pointerId) && pointer.pointerEnter) {
            return true;
        }
    }
    return false;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    for (const PointerEventData& pointer : pointers_) {
        if (pointer.pointerId == pointerId) {
            return &pointer;
        }
    }
    return nullptr;
}

PointerEventData& EventSystem::PointerFor(int pointerId) {
    for (PointerEventData& pointer : pointers_) {
        if (pointer.pointerId == pointerId) {
            return pointer;
        }
    }
    PointerEventData& created = pointers_.emplace_back();
    created.pointerId = pointerId;
    return created;
}

void EventSystem::RemovePointer(int pointerId) {
    std::erase_if(pointers_, [pointerId](const PointerEventData& p) { return p.pointerId == pointerId; });
}

bool EventSystem::GetFirstTouch(Touch& touch) const {
    if (hasFirstTouch_) {
        touch = firstTouch_;
    }
    return hasFirstTouch_;
}

// Runs before the new input, so an ended touch stays readable until the next call and is then
// dropped. A press, a quiet frame, a move and a release in four successive frames read Began,
// Stationary, Moved and Ended.
void EventSystem::AgeFirstTouch() {
    if (!hasFirstTouch_) {
        return;
    }
    if (firstTouch_.phase == TouchPhase::Ended || firstTouch_.phase == TouchPhase::Canceled) {
        hasFirstTouch_ = false;
    } else {
        firstTouch_.phase = TouchPhase::Stationary;
    }
}

void EventSystem::TrackFirstTouch(const InputEvent& input, bool passes) {
    const bool lifted = hasFirstTouch_ &&
                        (firstTouch_.phase == TouchPhase::Ended || firstTouch_.phase == TouchPhase::Canceled);
    if (input.kind == InputKind::Press) {
        // A second finger is ignored while the first is tracked, and so is a press after a lift in
        // the same frame, because the ended touch keeps its place until it is aged.
        if (!hasFirstTouch_ && passes) {
            firstTouch_ = {input.pointerId, input.position, TouchPhase::Began};
            hasFirstTouch_ = true;
        }
        return;
    }
    if (!hasFirstTouch_ || lifted || firstTouch_.fingerId != input.pointerId) {
        return;
    }
    if (input.kind == InputKind::Move) {
        firstTouch_.position = input.position;
        // A touch that begins and moves in one frame stays Began with the newer position, so a
        // reader does not miss its start.
        if (firstTouch_.phase != TouchPhase::Began) {
            firstTouch_.phase = TouchPhase::Moved;
        }
    } else if (input.kind == InputKind::Release) {
        firstTouch_.phase = passes ? TouchPhase::Ended : TouchPhase::Canceled;
    }
}

void EventSystem::ProcessInput() {
    processing_.clear();
    // Swapping first means that input queued by a handler waits for the next call and does not
    // grow the list being walked.
    processing_.swap(queued_);
    backKeyDown_ = false;
    AgeFirstTouch();
    for (const InputEvent& input : processing_) {
        // Leaves before PointerFor, so the back key creates no pointer entry, and the gate is not
        // asked about it.
        if (input.kind == InputKind::BackKey) {
            backKeyDown_ = true;
            continue;
        }
        TrackFirstTouch(input, PressesPass());
        PointerEventData& pointer = PointerFor(input.pointerId);
        switch (input.kind) {
        case InputKind::Press:
            // Pointer 0 is also reported to Input, before any handler runs and whether or not the
            // gate is open, so handlers that read Input see the current state.
            if (input.pointerId == 0) {
                Input::PointerDown(input.position);
            }
            pointer.delta = Vector2::zero();
            pointer.position = input.position;
            HandlePress(pointer);
            break;
        case InputKind::Move:
            if (input.pointerId == 0) {
                Input::PointerMoved(input.position);
            }
            // The delta is per event, not per frame, and must be taken before the position is
            // overwritten: from (10, 10) to (13, 14) it is (3, 4).
            pointer.delta = input.position - pointer.position;
            pointer.position = input.position;
            HandleMove(pointer);
            break;
        case InputKind::Release:
            if (input.pointerId == 0) {
                Input::PointerUp();
            }
            pointer.delta = Vector2::zero();
            lastReleaseFrame_ = Time::frameCount();
            HandleRelease(PointerFor(input.pointerId));
            break;
        case InputKind::BackKey:
            break;
        }
    }
    processing_.clear();
    typing_.clear();
    typing_.swap(typed_);
    DeliverTyping(typing_);
    typing_.clear();
}

void EventSystem::RaycastInto(PointerEventData& pointer) {
    RaycastAll(pointer.position, raycastScratch_);
    // The front result is copied because the list is shared: ObjectUnder, called from a handler,
    // would overwrite it.
    pointer.pointerCurrentRaycast = raycastScratch_.empty() ? RaycastResult{} : raycastScratch_.front();
}

void EventSystem::HandlePress(PointerEventData& pointer) {
    RaycastInto(pointer);
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    if (!PressesPass()) {
        HandleEnterExit(pointer, over); // a blocked press still moves the pointer
        return;
    }
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.used = false;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    HandleEnterExit(pointer, over);

    // OnPointerDown runs before clickCount, pointerPress and pointerDrag are updated below, so it
    // still sees their earlier values.
    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // The click handler stands in only when nothing takes the press. If a child handles
    // OnPointerDown and its parent only clicks, the child becomes the pressed object, and the
    // release finds the parent as click handler, so no click follows.
    if (pressed == nullptr) {
        pressed = EventHandler<IPointerClickHandler>(over);
    }
    const double now = Time::unscaledTime();
    // The pointer's data goes with its release, so its last press is kept apart for the count.
    const auto last = std::find_if(lastPresses_.begin(), lastPresses_.end(),
                                   [&](const LastPress& p) { return p.pointerId == pointer.pointerId; });
    // The time runs from the previous press, not from the first of the series. Presses on one
    // object at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, while a gap of 0.3 or more, or another
    // object, starts again at 1.
    if (pressed != nullptr && last != lastPresses_.end() && last->pressed.get() == pressed &&
        now - last->time < doubleClickSeconds) {
        pointer.clickCount = last->count + 1;
    } else {
        pointer.clickCount = 1;
    }
    pointer.clickTime = now;
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;
    pointer.pointerDrag = EventHandler<IDragHandler>(over);
}

void EventSystem::HandleMove(PointerEventData& pointer) {
    RaycastInto(pointer);
    HandleEnterExit(pointer, pointer.pointerCurrentRaycast.gameObject.get());
    HandleDrag(pointer);
}

void EventSystem::HandleDrag(PointerEventData& pointer) {
    GameObject* drag = pointer.pointerDrag.get();
    if (drag == nullptr || !pointer.IsPointerMoving()) {
        return;
    }
    if (!pointer.dragging) {
        const auto threshold = static_cast<float>(pixelDragThreshold_);
        // Squares are compared to save a root. With a threshold of 10, a distance of (6, 8) gives
        // 100 against 100 and starts the drag.
        const bool farEnough =
            (pointer.pressPosition - pointer.position).sqrMagnitude() >= threshold * threshold;
        if (pointer.useDragThreshold && !farEnough) {
            return;
        }
        // OnBeginDrag is optional, since the drag object was chosen by IDragHandler alone. It sees
        // dragging still false, and the same move goes on to OnDrag below.
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        pointer.dragging = true;
    }
    // A drag that another object handles takes the press away from the pressed object: no click follows.
    if (pointer.pointerPress.get() != drag) {
        // On later moves pointerPress is already null, which Execute ignores, so this OnPointerUp
        // is not repeated.
        Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer); });
}

void EventSystem::HandleRelease(PointerEventData& pointer) {
    const int id = pointer.pointerId;
    if (!PressesPass()) {
        // A release the gate holds back never arrives: the press ends without any event.
        RemovePointer(id);
        return;
    }
    // A release that pressed nothing, drags nothing and hovers over nothing hands its pointer to no
    // handler, and the pointer goes with it: where it lands is never read.
    if (pointer.pointerPress.get() != nullptr || pointer.dragging || !pointer.hovered.empty()) {
        RaycastInto(pointer);
    } else {
        pointer.pointerCurrentRaycast = RaycastResult{};
    }
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.get();
    Execute<IPointerUpHandler>(pointer.pointerPress.get(),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // Looked up from what is under the pointer now: pressing one button and releasing over another
    // gives two different objects and no click.
    GameObject* clickHandler = EventHandler<IPointerClickHandler>(over);
    GameObject* pressed = pointer.pointerPress.get();
    std::erase_if(lastPresses_, [id](const LastPress& p) { return p.pointerId == id; });
    // Keeps one record per pointer for the click count. It stores the time of the press, not of
    // the release, and is written before OnPointerClick runs.
    lastPresses_.push_back({id, Ref<GameObject>(pressed), pointer.clickTime, pointer.clickCount});
    if (pressed != nullptr && pressed == clickHandler && pointer.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    // The end of a drag comes after the click. An object that handles both gets both when released
    // over itself, because its drag did not take the press away.
    if (pointer.dragging) {
        Execute<IEndDragHandler>(pointer.pointerDrag.get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    // A finger that lifts leaves what it was over.
    HandleEnterExit(pointer, nullptr);
    // Must stay last, as it destroys the entry that pointer refers to.
    RemovePointer(id);
}

void EventSystem::HandleEnterExit(PointerEventData& pointer, GameObject* newEnter) {
    // With nothing under the pointer, or no known object to leave, there is no path to compare, so
    // everything still listed as hovered gets its exit.
    if (newEnter == nullptr || !pointer.pointerEnter) {
        for (const Ref<GameObject>& hovered : pointer.hovered) {
            Execute<IPointerExitHandler>(hovered.get(),
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        }
        pointer.hovered.clear();
        if (newEnter == nullptr) {
            pointer.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* oldEnter = pointer.pointerEnter.get();
    if (oldEnter == newEnter) {
        return;
    }
    // Objects above both old and new stay hovered and hear nothing. Going from one child of a
    // panel to another exits the first and enters the second; going from the panel to its child
    // only enters the child.
    GameObject* commonRoot = CommonRoot(oldEnter, newEnter);
    for (Transform* t = oldEnter != nullptr ? &oldEnter->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        GameObject* object = &t->gameObject();
        if (object == commonRoot) {
            break;
        }
        Execute<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        // Taken off the list so that a later clearing of hovered does not send it a second exit.
        std::erase_if(pointer.hovered, [object](const Ref<GameObject>& h) { return h.get() == object; });
    }
    // Changed between the two walks: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    pointer.pointerEnter = newEnter;
    for (Transform* t = &newEnter->transform(); t != nullptr; t = t->parent()) {
        GameObject* object = &t->gameObject();
        if (object == commonRoot) {
            break;
        }
        Execute<IPointerEnterHandler>(object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
        // Added from the object upwards, so the exits sent when the pointer lifts reach children
        // before their parents.
        pointer.hovered.emplace_back(object);
    }
}

} // namespace engine
