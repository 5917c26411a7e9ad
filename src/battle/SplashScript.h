#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace vyr {

class EnemySplashController;

// The coloured splash a dying creep leaves on the ground; pooled. It fades by its designer hooks, which
// call Despawn once it has disappeared.
class SplashScript : public GameBehaviour {
public:
    bool isDisappearing = false;
    float timeCurrent = 0.0f;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::DesignerEvent<> onSplash;
    engine::DesignerEvent<> onDisappear;
    engine::Ref<EnemySplashController> controller;

    // Tinted, turned at random, sized; disappears after `time` seconds.
    void Splash(float time, const engine::Color& colour, float size);
    // Back to its pool, hidden.
    void Despawn();

protected:
    void OnInitialize() override {}
    void Update() override;
};

} // namespace vyr
