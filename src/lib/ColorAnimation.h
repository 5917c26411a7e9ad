#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace vyr {

// Animates one colour property of a material (the renderer's own copy) between two colours along a
// curve. A new animation replaces the one that runs.
class ColorAnimation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Renderer> renderer;
    // The renderer's own copies.
    std::vector<std::shared_ptr<engine::Material>> matArray;
    // The material to animate, matched by name against the renderer's copies.
    std::shared_ptr<engine::Material> material;
    bool autoInstantiate = true;
    engine::Color startColor;
    engine::Color toColor;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float speed = 1.0f;
    // Keep animating after the curve's last key.
    bool noStop = false;
    std::string colorName = "_Color";
    int colorID = 0;
    // The material that is actually changed.
    std::shared_ptr<engine::Material> _update;
    // The copy used when `material` is not set.
    int nullMaterialID = 0;

    void InstantiateMaterial();
    // A new copy of `mat` becomes the animated material.
    std::shared_ptr<engine::Material> InstantiateMaterial(const engine::Material& mat);
    void StartAnim();
    void StartAnim(const engine::Color& from, const engine::Color& to);
    // Ends the animation and sets the main colour.
    void Stop(const engine::Color& set);

protected:
    void Start() override;

private:
    engine::Routine AnimRoutine(engine::Color from, engine::Color to);
};

} // namespace vyr
