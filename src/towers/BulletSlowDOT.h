#pragma once

#include "towers/BulletSplashScript.h"

namespace vyr {

// A slowing area hit that leaves stacking damage over time (of its direct damage) on its target and
// on every creep of the area.
class BulletSlowDOT : public BulletSplashScript {
public:
    void HandleUpdate() override;

protected:
    void DealDamage() override;
    void OnAreaHit(ICreepScript& creep) override { AttachSticky(creep); }

private:
    void AttachSticky(ICreepScript& creep);
};

} // namespace vyr
