/*
 * Spreads damage over time from one creep to those around it. An instant one infests on its first
 * update off hold and stays until timeRemaining has run out; otherwise it ticks on its target and
 * infests when the ticks end or the target is no longer active. Infest hits each neighbour and
 * spawns attacherInfector on it.
 */
#include "towers/DOTInfestationAttacherScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "towers/AttacherController.h"
#include "towers/AttacherManager.h"

namespace vyr {

void DOTInfestationAttacherScript::Initialize(AttacherController& parent) {
    DOTAttacherScript::Initialize(parent);
    didInfest = false;
    // Must follow the base call, which sets timeRemaining to dotInterval.
    timeRemaining = timeLife;
    AttacherScript* own = controller ? controller->prefab.get() : nullptr;
    // An unset infector, or one named like this attacher's own prefab, becomes that prefab. If
    // there is none either, neighbours take the hit but carry nothing on.
    if (!attacherInfector ||
        (own != nullptr && attacherInfector->gameObject().Name() == own->gameObject().Name())) {
        attacherInfector = own;
    }
}

bool DOTInfestationAttacherScript::UpdateEffect() {
    if (OnHold()) {
        return true;
    }
    if (instantInfest) {
        if (!didInfest) {
            InfestSurroundings();
            didInfest = true;
        } else if (timeRemaining <= 0.0f) {
            Deactive();
            return false;
        }
        return true;
    }
    if (!TargetActive()) {
        InfestSurroundings();
        Deactive();
        return false;
    }
    SetPosition(target->Position());
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Tick()) {
        return true;
    }
    InfestSurroundings();
    Deactive();
    return false;
}

void DOTInfestationAttacherScript::InfestSurroundings() {
    const engine::Vector3 from = target ? target->Position() : Position();
    const int count = GetCreepsInCircle();
    const std::span<ICreepScript* const> found = CreepBuffer();
    for (int i = 0; i < count && i < static_cast<int>(found.size()); ++i) {
        ICreepScript* creep = found[static_cast<std::size_t>(i)];
        // Creeps already under damage over time are passed over, which keeps neighbours from
        // infesting each other again and again.
        if (creep != nullptr && !creep->HasDotAttacher()) {
            Infest(*creep, from);
        }
    }
    if (ICreepScript* own = target.get()) {
        own->RemoveAttacher(this);
    }
}

void DOTInfestationAttacherScript::Infest(ICreepScript& creep, engine::Vector3 from) {
    creep.Damage(damage, DamageKind());
    if (slow > 0.0f) {
        creep.Slow(slow);
    }
    if (stun > 0.0f) {
        creep.Stun(stun);
    }
    // The hit above may have killed the creep, and a dead one gets no attacher.
    if (creep.IsDead() || !attacherInfector) {
        return;
    }
    // Placed where the infecting creep stands, not on the newly infected one.
    if (AttacherScript* next = SpawnDotOn(*attacherInfector, creep, from)) {
        next->splash = splash;
        next->slow = slow;
        next->stun = stun;
    }
}

} // namespace vyr
