#pragma once

#include "towers/BulletScript.h"

namespace vyr {

// An area hit: the card's marker, then every creep within `splash` of the impact.
class BulletSplashScript : public BulletScript {
public:
    // The marker follows the target rather than staying where it was put.
    bool attachSplashToTarget = true;

protected:
    void DealDamage() override;
    void SetAttacherSettings(AttacherScript& attacher) override;
    // Every creep of the area through DealDamage(creep); the count hit.
    int HitArea();
    // Called for each creep hit in the area, after its hit.
    virtual void OnAreaHit(ICreepScript&) {}
};

} // namespace vyr
