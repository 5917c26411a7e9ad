#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Graphic*>& Enabled() {
    static std::vector<Graphic*> graphics;
    return graphics;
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

Canvas* Graphic::canvas() const {
    return Canvas::Find(gameObject());
}

bool Graphic::IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

const std::vector<Graphic*>& Graphic::ActiveGraphics() {
    return Enabled();
}

void Graphic::DescribeForSnapshot(std::string& line) const {
    if (!(color_ == Color::white())) {
        line += " color=";
        HierarchySnapshot::AppendColor(line, color_);
    }
}

void Graphic::OnEnable() {
    Enabled().push_back(this);
}

void Graphic::OnDisable() {
    std::erase(Enabled(), this);
}

} // namespace engine
