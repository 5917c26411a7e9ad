#pragma once

#include "engine/AnimationCurve.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "towers/BulletSplashScript.h"

namespace engine {
class SpriteRenderer;
}

namespace vyr {

// A shell on a curve that lands where its target was last seen, even when the target died meanwhile.
class BulletSplashMortarScript : public BulletSplashScript {
public:
    engine::AnimationCurve movementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::DesignerEvent<int> onSetLevel;
    engine::Vector3 lastTargetPosition;
    engine::Ref<engine::SpriteRenderer> bullet;

    void Fire(const TowerSetup* towerDefinition, int towerLevel, engine::Vector3 start, engine::Vector3 scale,
              ICreepScript& creep, const BigValue& hitDamage, float hitSplash, const BigValue& hitDotDamage,
              int hitDotSteps, float hitDotInterval, float hitStun, float hitSlow, int bounces,
              int direction) override;
    void SetVisual(const std::string& mesh) override;
    void HandleUpdate() override;

protected:
    void OnInitialize() override;
    // Along the curve toward the last place the target was seen.
    void MoveAlongCurve(float fraqJourney);
};

} // namespace vyr
