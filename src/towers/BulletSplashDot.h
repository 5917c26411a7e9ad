#pragma once

#include "engine/Ref.h"
#include "towers/BulletSplashScript.h"

namespace vyr {

class DOTAttacherScript;

// An area hit whose every creep also gets damage over time, and its target one more.
class BulletSplashDot : public BulletSplashScript {
public:
    engine::Ref<DOTAttacherScript> dotAttacher;

protected:
    void DealDamage() override;
    void OnAreaHit(ICreepScript& creep) override { AddDot(creep); }

private:
    void AddDot(ICreepScript& creep);
};

} // namespace vyr
