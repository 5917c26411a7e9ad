#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// A surface that UI graphics are drawn on. A root canvas that covers the screen (overlay, or camera mode)
// fits its rect transform to the screen (scaled by `scaleFactor`); an overlay's world space is then the
// screen's pixel space. A nested canvas draws with its root unless it overrides the sorting.
class Canvas : public MonoBehaviour {
public:
    Canvas() { MarkKind(ComponentKind::Canvas); }
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    // How far in front of the camera a camera-mode canvas stands.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // No enabled canvas above it.
    bool isRootCanvas() const;
    const Canvas& rootCanvas() const;
    // The canvas whose sorting this one draws with: the nearest one up (itself included) that overrides
    // sorting, or the root.
    const Canvas& sortingCanvas() const;
    // The camera that pointer positions on this canvas are seen through; null for a screen overlay.
    Camera* eventCamera() const;

    // Fits every enabled root canvas to the screen again.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas of the object or above it; null when there is none.
    static Canvas* Find(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerID_ = 0;
};

// Fades and gates a part of the UI: its alpha multiplies the graphics below it, and it can stop them
// from catching pointers or make the selectables below it non-interactable.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { MarkKind(ComponentKind::CanvasGroup); }
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The groups above this one do not count.
    bool ignoreParentGroups = false;

    // Whether the groups from `object` up allow pointer hits / interaction.
    static bool AllowsRaycasts(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static float Alpha(const GameObject& object);
};

namespace detail {
template <>
inline constexpr std::uint16_t componentKindOf<Canvas> = static_cast<std::uint16_t>(ComponentKind::Canvas);
} // namespace detail

namespace detail {
template <>
inline constexpr std::uint16_t
    componentKindOf<CanvasGroup> = static_cast<std::uint16_t>(ComponentKind::CanvasGroup);
} // namespace detail

} // namespace engine
