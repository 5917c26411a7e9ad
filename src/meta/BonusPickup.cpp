/*
 * Runs the life of one bag: ShowAt activates and places it, Interact passes a tap on to the
 * subclass, and Close starts the hide animation. OnHideComplete, registered by name like Interact,
 * ends the cycle by deactivating the object.
 */
#include "meta/BonusPickup.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "lib/DevLog.h"
#include "meta/BonusPickupController.h"

#include <stdexcept>

namespace vyr {

BonusPickup::BonusPickup() {
    RegisterInvokable("Interact", &BonusPickup::Interact);
    RegisterInvokable("OnHideComplete", &BonusPickup::OnHideComplete);
}

void BonusPickup::Initialize(GameBehaviour& parent) {
    auto* owner = dynamic_cast<BonusPickupController*>(&parent);
    // Checked before the base is initialized, so a wrong parent throws with nothing set up yet.
    if (owner == nullptr) {
        throw std::invalid_argument("A bonus pickup's parent must be a BonusPickupController");
    }
    GameBehaviour::Initialize(parent);
    controller = *owner;
}

bool BonusPickup::Shown() const {
    // A bag still playing its hide animation counts as shown, so ShowAt ignores it until
    // OnHideComplete has run.
    return gameObject().activeSelf();
}

void BonusPickup::ShowAt(engine::Vector3 position) {
    if (Shown()) {
        return;
    }
    gameObject().SetActive(true);
    if (animator) {
        // From the shown state: a bag closed before its animator saw "Show" would otherwise stay where its
        // last hide ended, active for good.
        animator->Rebind();
        animator->SetBool(showParameter, true);
    }
    transform().SetPosition(position);
    // Called last, so a subclass finds the bag active and already in place.
    OnShown();
}

void BonusPickup::Close() {
    if (!gameObject().activeSelf()) {
        return;
    }
    if (animator) {
        animator->SetBool(showParameter, false);
    } else {
        // With no animator there is no hide animation to wait for, so the bag is deactivated at
        // once.
        OnHideComplete();
    }
}

void BonusPickup::OnHideComplete() {
    gameObject().SetActive(false);
}

void BonusPickup::Interact() {
    DevLog::Log(this, "[BonusPickup] Tapped bonus pickup '{0}'", gameObject().Name());
    OnTapped();
}

double BonusPickup::GameTimeNow() const {
    return controller ? controller->GameClock() : 0.0;
}

} // namespace vyr
