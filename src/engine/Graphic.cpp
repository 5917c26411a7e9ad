#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

#include <algorithm>

namespace engine {

namespace {

// Every enabled graphic in the order they were enabled. A graphic that is disabled leaves a null behind
// (a search and a shift per disable cost a walk of the list); the nulls go when the list is read, or once
// they are half of it.
struct EnabledList {
    std::vector<Graphic*> graphics;
    std::size_t holes = 0;
};

EnabledList& Enabled() {
    static EnabledList list;
    return list;
}

} // namespace

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/,
                             bool useAlpha) {
    // Nothing is drawn here, so the fade lands at once.
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) {
    tint_.a = alpha;
}

RectTransform* Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

const RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void Graphic::KnowChain() const {
    const GameObject& object = gameObject();
    const std::uint64_t version = object.world().hierarchyVersion();
    if (chainVersion_ == version) {
        return;
    }
    canvases_.clear();
    groups_.clear();
    int level = 0;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent(), ++level) {
        const GameObject& owner = t->gameObject();
        for (std::size_t i = 0; i < owner.ComponentCount(); ++i) {
            Component& component = owner.GetComponentAt(i);
            if (component.Is(ComponentKind::Canvas)) {
                canvases_.push_back(&static_cast<Canvas&>(component));
            }
            if (component.Is(ComponentKind::CanvasGroup)) {
                groups_.push_back({&static_cast<const CanvasGroup&>(component), level});
            }
        }
    }
    chainVersion_ = version;
}

// The same answer as Canvas::Find: the first enabled canvas from the object up.
Canvas* Graphic::canvas() const {
    KnowChain();
    for (Canvas* canvas : canvases_) {
        if (canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

// The same walk as CanvasGroup::AllowsRaycasts: every enabled group counts, up to the object whose groups
// ignore their parents.
bool Graphic::GroupsAllowRaycasts() const {
    KnowChain();
    bool allows = true;
    bool stop = false;
    int level = 0;
    for (const GroupLink& link : groups_) {
        if (link.level != level) {
            if (stop) {
                break;
            }
            level = link.level;
        }
        if (link.group->enabled()) {
            allows = allows && link.group->blocksRaycasts;
            stop = stop || link.group->ignoreParentGroups;
        }
    }
    return allows;
}

bool Graphic::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

const std::vector<Graphic*>& Graphic::ActiveGraphics() {
    EnabledList& list = Enabled();
    if (list.holes > 0) {
        DropDisabled(list.graphics);
        list.holes = 0;
    }
    return list.graphics;
}

void Graphic::DropDisabled(std::vector<Graphic*>& graphics) {
    std::erase(graphics, nullptr);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        graphics[i]->enabledPlace_ = i;
    }
}

void Graphic::DescribeForSnapshot(std::string& line) const {
    if (!(color_ == Color::white())) {
        line += " color=";
        HierarchySnapshot::AppendColor(line, color_);
    }
}

void Graphic::OnEnable() {
    EnabledList& list = Enabled();
    enabledPlace_ = list.graphics.size();
    list.graphics.push_back(this);
}

void Graphic::OnDisable() {
    EnabledList& list = Enabled();
    if (enabledPlace_ < list.graphics.size() && list.graphics[enabledPlace_] == this) {
        list.graphics[enabledPlace_] = nullptr;
        ++list.holes;
    }
    if (list.holes * 2 > list.graphics.size()) {
        DropDisabled(list.graphics);
        list.holes = 0;
    }
}

} // namespace engine
