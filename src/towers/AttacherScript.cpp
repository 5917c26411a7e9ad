/*
 * Runs an effect that follows a creep until its time is up. SpawnDotOn takes a copy from a pool
 * and fills it; Update then runs UpdateEffect, which moves it through FollowTarget and counts down
 * in HandleUpdateTime, and Deactive unregisters it and hands it back. The creep followed (target)
 * and the one it was registered on (registeredOn_) can differ, so Deactive releases both.
 */
#include "towers/AttacherScript.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "towers/AttacherController.h"
#include "towers/AttacherManager.h"

namespace vyr {

void AttacherScript::Initialize(AttacherController& parent) {
    // A reused copy is mostly bound to this pool already.
    if (controller.get() != &parent) {
        controller = parent;
    }
    GameBehaviour::Initialize(parent);
    gameObject().SetActive(true);
}

void AttacherScript::Deactive() {
    if (ICreepScript* creep = target.get()) {
        creep->RemoveAttacher(this);
    }
    target.reset();
    if (ICreepScript* creep = registeredOn_.get()) {
        creep->RemoveAttacher(this);
    }
    registeredOn_.reset();
    if (AttacherController* pool = controller.get()) {
        pool->Deactivate(*this, true);
    } else {
        // An effect without a pool is only switched off.
        gameObject().SetActive(false);
    }
}

void AttacherScript::Detach() {
    if (!canDetach) {
        return;
    }
    if (ICreepScript* creep = target.get()) {
        creep->RemoveAttacher(this);
    }
    // registeredOn_ stays set, so Deactive still unregisters there. Without a target the effect
    // remains in place and its time runs on.
    target.reset();
}

void AttacherScript::RegisterOn(ICreepScript& creep) {
    // Leaves the earlier creep first, so the effect holds one registration made here at a time.
    if (ICreepScript* earlier = registeredOn_.get()) {
        earlier->RemoveAttacher(this);
    }
    creep.AddAttacher(this);
    registeredOn_ = creep;
}

bool AttacherScript::TargetActive() const {
    const ICreepScript* creep = target.get();
    return creep != nullptr && creep->gameObject().activeInHierarchy();
}

bool AttacherScript::OnHold() const {
    const IGameController* game = gameController.context();
    // Without a game the effect counts as not on hold.
    return game != nullptr && game->GameOnHold();
}

void AttacherScript::Update() {
    if (gameController) {
        UpdateEffect();
    }
}

// True lets the countdown run this frame; false skips it, either because the game is on hold or
// because the effect has just ended.
bool AttacherScript::FollowTarget() {
    ICreepScript* creep = target.get();
    if (creep == nullptr) {
        return true;
    }
    if (OnHold()) {
        return false;
    }
    if (!creep->gameObject().activeInHierarchy()) {
        // When the creep is inactive, a detachable effect stays at its last position and runs out;
        // any other ends at once.
        if (!canDetach) {
            Deactive();
            return false;
        }
        return true;
    }
    SetPosition(creep->Position());
    return true;
}

bool AttacherScript::UpdateEffect() {
    if (FollowTarget()) {
        HandleUpdateTime();
    }
    // Read last, since both steps above can switch the object off.
    return gameObject().activeSelf();
}

void AttacherScript::HandleUpdateTime() {
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    timeRemaining -= engine::Time::deltaTime();
    if (timeRemaining <= 0.0f) {
        Deactive();
    }
}

AttacherScript* AttacherScript::SpawnDotOn(AttacherScript& templ, ICreepScript& creep,
                                           engine::Vector3 at) const {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    AttacherController* pool =
        manager != nullptr && manager->attachers ? manager->attachers->GetPrefabPool(templ) : nullptr;
    AttacherScript* dot = pool != nullptr ? pool->Spawn() : nullptr;
    if (dot == nullptr) {
        return nullptr;
    }
    dot->Reset();
    dot->target = creep;
    dot->damage = damage;
    dot->dotInterval = dotInterval;
    dot->dotSteps = dotSteps;
    dot->SetPosition(at);
    // Comes last because it activates the object, which by then has its target, damage and
    // position.
    dot->Initialize(*pool);
    return dot;
}

int AttacherScript::GetCreepsInCircle() const {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    if (manager == nullptr) {
        return 0;
    }
    const engine::Vector3 at = Position();
    // Only x and y count; the depth is dropped.
    return manager->GetCreepsInCircle({at.x, at.y}, splash);
}

std::span<ICreepScript* const> AttacherScript::CreepBuffer() const {
    ILevelManager* manager = gameController ? gameController->levelManager.context() : nullptr;
    // The span is a view and owns nothing; without a level manager it is empty, so a loop over it
    // does nothing.
    return manager != nullptr ? std::span<ICreepScript* const>(manager->CreepBuffer())
                              : std::span<ICreepScript* const>();
}

} // namespace vyr
