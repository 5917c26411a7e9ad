#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// One bolt that strikes its target and jumps on from creep to creep, then lingers a moment.
class BulletLightning : public BulletScript {
public:
    // Searches the other way when no creep is found ahead.
    bool bounceBack = true;
    float linger = 0.3f;

    void HandleUpdate() override;

protected:
    void DealDamage() override { MarkAndHit(); }
    void Bounce() override;

private:
    void SetTarget(ICreepScript* creep);
    void EndLightning();
};

} // namespace vyr
