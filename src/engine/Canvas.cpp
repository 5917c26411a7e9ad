/*
 * Sizes and places root canvases to match the screen, and answers which canvas, camera or group
 * governs an object. Nesting is worked out on each call by climbing the transform parents and
 * looking at enabled canvases only, so no stored link needs upkeep. Changing the mode, camera,
 * plane distance or scale refits the canvas through FitToScreen. CanvasGroup settings are gathered
 * by a similar climb from the object upwards.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Pointers here aren't owned; OnDisable must take each one out before its canvas goes away.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Canvas* EnabledCanvasOf(const GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.Is(ComponentKind::Canvas) && static_cast<Canvas&>(component).enabled()) {
            return &static_cast<Canvas&>(component);
        }
    }
    return nullptr;
}

// Starts at the parent, so a canvas never finds itself; the loop in rootCanvas depends on that to
// end.
Canvas* EnabledCanvasAbove(const Transform& transform) {
    for (const Transform* t = transform.parent(); t != nullptr; t = t->parent()) {
        if (Canvas* canvas = EnabledCanvasOf(t->gameObject())) {
            return canvas;
        }
    }
    return nullptr;
}

// Walks the groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool stop = false;
        const GameObject& owner = t->gameObject();
        for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
            const Component& component = owner.GetComponentAt(i);
            if (!component.Is(ComponentKind::CanvasGroup)) {
                continue;
            }
            const auto& group = static_cast<const CanvasGroup&>(component);
            if (group.enabled()) {
                visit(group);
                // The stop takes effect only after the whole object is scanned, so other enabled
                // groups on the same object still count.
                stop = stop || group.ignoreParentGroups;
            }
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    FitToScreen();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // FitToScreen divides by this factor, so zero, negative and NaN values become 1.
    scaleFactor_ = factor > 0.0f ? factor : 1.0f;
    FitToScreen();
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

bool Canvas::isRootCanvas() const {
    return EnabledCanvasAbove(transform()) == nullptr;
}

// Disabled canvases are skipped, so switching off the outer canvas can make an inner one the root.
const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = EnabledCanvasAbove(root->transform())) {
        root = above;
    }
    return *root;
}

// Climbs until a canvas overrides sorting; if none does, the root is the answer.
const Canvas& Canvas::sortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        const Canvas* above = EnabledCanvasAbove(canvas->transform());
        if (above == nullptr) {
            break;
        }
        canvas = above;
    }
    return *canvas;
}

// The root's mode and camera decide, whatever a nested canvas has set for itself. Null in overlay
// mode means no camera is involved; in camera mode it means none was assigned.
Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    switch (root.renderMode_) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root.worldCamera();
    case RenderMode::WorldSpace:
        return root.worldCamera() != nullptr ? root.worldCamera() : Camera::main();
    }
    return nullptr;
}

// The object's own canvas wins over those above it.
Canvas* Canvas::Find(const GameObject& object) {
    if (Canvas* own = EnabledCanvasOf(object)) {
        return own;
    }
    return EnabledCanvasAbove(object.transform());
}

// Reads screen size and camera settings afresh, so call it after either has changed.
void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Enabled()) {
        canvas->FitToScreen();
    }
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

// Nested and world-space canvases keep their own layout, as does an object without a
// RectTransform.
void Canvas::FitToScreen() {
    RectTransform* rect = RectTransform::Of(gameObject());
    if (rect == nullptr || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        return;
    }
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // The size is divided by the factor and the scale multiplies it back: 1920x1080 at factor 2 is
    // laid out as 960x540 and still covers the screen.
    rect->Drive(Vector2::zero(), Vector2::zero(), {0.5f, 0.5f}, screen / scaleFactor_);
    const Camera* camera = worldCamera();
    // Camera mode without a camera falls back to the overlay placement, where one world unit is
    // one pixel and the centre sits at half the screen size.
    if (renderMode_ == RenderMode::ScreenSpaceOverlay || camera == nullptr) {
        rect->SetRotation(Quaternion::identity());
        rect->SetLocalScale(Vector3::one() * scaleFactor_);
        rect->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        return;
    }
    // Camera mode: a screen-sized plane in front of the camera.
    const float halfHeight = camera->orthographic
                                 ? camera->orthographicSize
                                 : planeDistance_ * std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Orthographic size 5 on a 1080-pixel-high screen gives 10 / 1080, about 0.0093 units per
    // pixel. A screen without height uses 1 to avoid dividing by zero.
    const float unitsPerPixel = screen.y > 0.0f ? 2.0f * halfHeight / screen.y : 1.0f;
    rect->SetRotation(camera->transform().rotation());
    rect->SetLocalScale(Vector3::one() * (unitsPerPixel * scaleFactor_));
    // Uses the camera's pose at this moment; if the camera moves later, the canvas must be fitted
    // again.
    rect->SetPosition(camera->transform().position() + camera->transform().forward() * planeDistance_);
}

// One blocking group is enough to refuse; an object with no groups above or on it is allowed.
bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allows = allows && group.blocksRaycasts; });
    return allows;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { allows = allows && group.interactable; });
    return allows;
}

float CanvasGroup::Alpha(const GameObject& object) {
    float alpha = 1.0f;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

} // namespace engine
