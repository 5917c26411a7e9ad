/*
 * Drives one colour property of a material from a coroutine. InstantiateMaterial picks the
 * material and resolves the property id, and it or its overload has to run before StartAnim or
 * Stop, since both use _update without checking it. With autoInstantiate set, Start does this.
 */
#include "lib/ColorAnimation.h"

#include "engine/Time.h"

namespace vyr {

void ColorAnimation::Start() {
    if (autoInstantiate) {
        InstantiateMaterial();
    }
}

void ColorAnimation::InstantiateMaterial() {
    // Also without a renderer: the animation must drive the property `colorName` names.
    colorID = engine::Shader::PropertyToID(colorName);
    if (!renderer) {
        _update = material;
        return;
    }
    matArray = renderer->materials();
    if (!material) {
        // With no source material to match by name, the index decides; at() throws when it is
        // outside the renderer's materials.
        _update = matArray.at(static_cast<std::size_t>(nullMaterialID));
        return;
    }
    // The copies carry the source's name followed by a suffix.
    for (const std::shared_ptr<engine::Material>& copy : matArray) {
        if (copy->Name().starts_with(material->Name())) {
            _update = copy;
            return;
        }
    }
    // No copy matched by name, so the assigned material itself is animated, along with whatever
    // else shares it.
    _update = material;
}

std::shared_ptr<engine::Material> ColorAnimation::InstantiateMaterial(const engine::Material& mat) {
    colorID = engine::Shader::PropertyToID(colorName);
    _update = engine::Material::CopyOf(mat);
    return _update;
}

void ColorAnimation::StartAnim() {
    // Two animations on one material would fight over it every frame.
    StopAllCoroutines();
    // The colours are passed by value, so later changes to the fields do not affect a running
    // animation.
    StartCoroutine(AnimRoutine(startColor, toColor));
}

void ColorAnimation::StartAnim(const engine::Color& from, const engine::Color& to) {
    startColor = from;
    toColor = to;
    StartAnim();
}

void ColorAnimation::Stop(const engine::Color& set) {
    StopAllCoroutines();
    _update->SetColor(set);
}

engine::Routine ColorAnimation::AnimRoutine(engine::Color from, engine::Color to) {
    float t = 0.0f;
    // The last key's time ends the run. An empty curve gives 0, so the loop is skipped unless
    // noStop is set.
    const float end = animationCurve.length() > 0 ? animationCurve.keys().back().time : 0.0f;
    while (noStop || t < end) {
        const float e = animationCurve.Evaluate(t);
        _update->SetColor(colorID, engine::Color::Lerp(from, to, e));
        // t is curve time, not seconds: at speed 2, a curve ending at 1 takes half a second.
        t += engine::Time::deltaTime() * speed;
        co_await engine::NextFrame{};
    }
}

} // namespace vyr
