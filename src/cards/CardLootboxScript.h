#pragma once

#include "cards/BaseCardScript.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/CardRarity.h"
#include "lib/AnimatorParameter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace vyr {

class LootboxOpeningScript;
class ParticleRarity;
class SetTextCore;
struct DropResult;

// The large card of the opening screen that reveals one drop at a time. Its animations drive its
// state: revealing (0), shown and waiting for a tap (1), closed (2); the screen moves on at 2.
class CardLootboxScript : public BaseCardScript {
public:
    engine::Ref<engine::Animator> animator;
    AnimatorParameter animHurryUpSpeed{"HurryUp"};
    float hurryUpSpeed = 100.0f;
    AnimatorParameter animCardClose{"CardClose"};
    engine::Ref<engine::GameObject> cardMoneyValue;
    engine::Ref<engine::GameObject> cardGemValue;
    engine::DesignerEvent<std::string> onChangeMoneyValue;
    engine::DesignerEvent<std::string> onChangeGemValue;
    AnimatorParameter animCardShowCommon{"ShowCommon"};
    AnimatorParameter animCardShowRare{"ShowRare"};
    AnimatorParameter animCardShowEpic{"ShowEpic"};
    AnimatorParameter animCardShowLegendary{"ShowLegendary"};
    engine::Ref<ParticleRarity> cardParticlesGems;
    engine::Ref<ParticleRarity> cardParticlesMoney;
    engine::Ref<ParticleRarity> cardParticlesMediumCurrency;
    engine::Ref<ParticleRarity> particlesRarity;
    engine::Ref<SetTextCore> mediumCurrencyText;
    int isSpawning = 0;
    engine::Ref<LootboxOpeningScript> parent;

    CardLootboxScript();

    // Shows one drop of which `amount` copies arrive.
    void Setup(std::shared_ptr<CardState> shown, const DropResult& dropInfo, std::uint32_t amount);
    void SetupItem(const CardState& shown, const DropResult& dropInfo);
    void SetupAlly(const CardState& shown);
    void HideAllCurrencyValues();
    // A tap passed on by the screen.
    void OnClick();
    bool IsSpawning() const { return isSpawning < 2; }

    // Animation hooks.
    void RevealAnimationDone() { isSpawning = 1; }
    void OnCloseCardDone() { isSpawning = 2; }
    void PlayRevealSound() const;
    void PlayRarityParticles() const;
    void DoShakeScreen() const;
    void FireHapticFeedback() const;

protected:
    void OnInitialize() override;

private:
    CardRarity Rarity() const;
};

} // namespace vyr
