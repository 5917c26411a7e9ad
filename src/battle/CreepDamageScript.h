#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/BigValue.h"

#include <string>

namespace engine {
class Animator;
}

namespace platform {
class RichText;
}

namespace vyr {

class DamageController;

// A floating number over a hit or killed creep; it returns to its pool timeLife seconds after its last
// push.
class CreepDamageScript : public GameBehaviour {
public:
    float timeLife = 0.3f;
    float lifeCurrent = 0.0f;
    // Optional; plays "Show" at every push.
    engine::Ref<engine::Animator> animator;
    // Multiplied into the colour of a hit number.
    engine::Color blendColour = engine::Color::white();
    // Puts info and a line break before the amount.
    bool addInfo = false;
    std::string info;
    engine::Ref<platform::RichText> tmpText;
    engine::DesignerEvent<std::string> onTextChange;
    engine::Ref<DamageController> controller;

    using GameBehaviour::Initialize;
    void Initialize(DamageController& parent);
    // A hit: the amount (after info when asked), tinted with the colour times blendColour.
    void PushDamage(engine::Vector3 position, const BigValue& amount, const engine::Color& colour);
    // A bounty: the amount alone, colour untouched.
    void PushReward(engine::Vector3 position, const BigValue& amount);
    // Back to the pool, then hidden.
    void Deactivate();

protected:
    void OnInitialize() override {}
    void Awake() override { lifeCurrent = timeLife; }
    void Update() override;

private:
    void Show(engine::Vector3 position, const std::string& text);

    std::string text_;
};

} // namespace vyr
