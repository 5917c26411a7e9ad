#include "meta/BonusPickup.h"

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "lib/TextFormat.h"
#include "meta/BonusPickupController.h"

#include <stdexcept>

namespace vyr {

BonusPickup::BonusPickup() {
    RegisterInvokable("Interact", &BonusPickup::Interact);
    RegisterInvokable("OnHideComplete", &BonusPickup::OnHideComplete);
}

void BonusPickup::Initialize(GameBehaviour& parent) {
    auto* owner = dynamic_cast<BonusPickupController*>(&parent);
    if (owner == nullptr) {
        throw std::invalid_argument("A bonus pickup's parent must be a BonusPickupController");
    }
    GameBehaviour::Initialize(parent);
    controller = *owner;
}

bool BonusPickup::Shown() const {
    return gameObject().activeSelf();
}

void BonusPickup::ShowAt(engine::Vector3 position) {
    if (Shown()) {
        return;
    }
    gameObject().SetActive(true);
    if (animator) {
        animator->SetBool(showParameter, true);
    }
    transform().SetPosition(position);
    OnShown();
}

void BonusPickup::Close() {
    if (!gameObject().activeSelf()) {
        return;
    }
    if (animator) {
        animator->SetBool(showParameter, false);
    } else {
        OnHideComplete();
    }
}

void BonusPickup::OnHideComplete() {
    gameObject().SetActive(false);
}

void BonusPickup::Interact() {
    engine::Debug::Log(TextFormat::Format("[BonusPickup] Tapped bonus pickup '{0}'", gameObject().Name()));
    OnTapped();
}

} // namespace vyr
