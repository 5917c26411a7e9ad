/*
 * Puts a number on screen at a world position and takes it away when its time runs out. PushDamage
 * and PushReward build the text in text_ and pass it to Show, which restarts the countdown. Update
 * runs lifeCurrent down, and Deactivate hands the object to its controller before hiding it.
 */
#include "battle/CreepDamageScript.h"

#include "battle/DamageController.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "platform/RichText.h"

namespace vyr {

void CreepDamageScript::Initialize(DamageController& parent) {
    GameBehaviour::Initialize(parent);
    controller = parent;
}

void CreepDamageScript::PushDamage(engine::Vector3 position, const BigValue& amount,
                                   const engine::Color& colour) {
    if (addInfo) {
        text_.assign(info);
        text_.append("\n");
        text_.append(amount.ValueString());
    } else {
        text_.assign(amount.ValueString());
    }
    Show(position, text_);
    if (tmpText) {
        tmpText->SetColor(colour * blendColour);
    }
}

void CreepDamageScript::PushReward(engine::Vector3 position, const BigValue& amount) {
    text_.assign(amount.ValueString());
    Show(position, text_);
}

void CreepDamageScript::Show(engine::Vector3 position, const std::string& text) {
    gameObject().SetActive(true);
    transform().SetPosition(position);
    lifeCurrent = timeLife;
    onTextChange.Invoke(text);
    if (animator) {
        animator->Play("Show");
    }
}

void CreepDamageScript::Update() {
    // A number at zero or below has already run out, so it is not handed back again on a later
    // frame.
    if (lifeCurrent <= 0.0f) {
        return;
    }
    lifeCurrent -= engine::Time::deltaTime();
    if (lifeCurrent <= 0.0f) {
        Deactivate();
    }
}

void CreepDamageScript::Deactivate() {
    // Without a controller there is no pool to tell, and the number is just hidden.
    if (controller) {
        controller->Deactivate(*this, false);
    }
    gameObject().SetActive(false);
}

} // namespace vyr
