#pragma once

#include "engine/Color.h"
#include "engine/HierarchySnapshot.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Material;
class RectTransform;

// Base of everything drawn on a canvas: a colour, a material, and whether it catches pointers. A graphic
// stands on an object with a rect transform; without one it is never hit.
class Graphic : public MonoBehaviour, public SnapshotDescribed {
public:
    Graphic() { MarkKind(ComponentKind::Graphic); }
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& color) { color_ = color; }
    // Catches pointers (ray casts of the event system).
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    // The tint a selectable's colour transition laid over the colour (white when none).
    const Color& tint() const { return tint_; }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform();
    const RectTransform* rectTransform() const;
    // The nearest enabled canvas it is drawn on; null when it is on none.
    Canvas* canvas() const;
    // Whether the canvas groups from its object up let pointers hit it (CanvasGroup::AllowsRaycasts).
    bool GroupsAllowRaycasts() const;

    // Whether a pointer at the screen point hits the graphic where it is, its rectangle aside
    // (an image's alpha test). True unless a graphic says otherwise.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;

    // Every graphic that is enabled on an active object, in the order they were enabled.
    static const std::vector<Graphic*>& ActiveGraphics();

    void DescribeForSnapshot(std::string& line) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The canvases and canvas groups of its object and of every object above, nearest first, kept while
    // the world's hierarchy version stays (enabled or not: that is read at each question).
    struct GroupLink {
        const CanvasGroup* group;
        int level; // how many objects up
    };
    void KnowChain() const;
    // Closes the gaps disabled graphics left in the list of enabled ones.
    static void DropDisabled(std::vector<Graphic*>& graphics);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::size_t enabledPlace_ = 0; // its place in the list of enabled graphics
    mutable std::uint64_t chainVersion_ = 0;
    mutable std::vector<Canvas*> canvases_;
    mutable std::vector<GroupLink> groups_;
};

namespace detail {
template <>
inline constexpr std::uint16_t componentKindOf<Graphic> = static_cast<std::uint16_t>(ComponentKind::Graphic);
} // namespace detail

} // namespace engine
