#include "towers/BulletSplashScript.h"

#include "game/ICreepScript.h"
#include "towers/AttacherScript.h"

namespace vyr {

void BulletSplashScript::DealDamage() {
    SpawnAttacher();
    HitArea();
}

void BulletSplashScript::SetAttacherSettings(AttacherScript& attacher) {
    attacher.target = attachSplashToTarget ? target : nullptr;
}

int BulletSplashScript::HitArea() {
    const int count = GetCreepsInCircle();
    const std::span<ICreepScript* const> found = CreepBuffer();
    int hit = 0;
    for (int i = 0; i < count && i < static_cast<int>(found.size()); ++i) {
        // A hit may kill and so change what later queries find; the buffer holds this query's creeps
        // until the next one, which no hit makes.
        if (ICreepScript* creep = found[static_cast<std::size_t>(i)]) {
            DealDamageTo(*creep);
            OnAreaHit(*creep);
            ++hit;
        }
    }
    return hit;
}

} // namespace vyr
