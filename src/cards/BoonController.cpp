/*
 * Sums the boons of the owned allies into a cache of damage multipliers, which
 * GetTowerDamageMultiplier then reads by tower type. The cache is a snapshot, so CalculateBoons
 * has to run again after an ally is won or levelled.
 */
#include "cards/BoonController.h"

#include "cards/AllySetup.h"
#include "cards/BoonDefinition.h"
#include "cards/CardController.h"
#include "game/IGameController.h"

namespace vyr {

void BoonController::OnInitialize() {
    cache = BoonCache();
    CalculateBoons();
}

void BoonController::CalculateBoons() {
    // Starting again from 1 keeps repeated calls from stacking the same boons. Without a card
    // controller, no family is boosted.
    cache = BoonCache();
    if (!gameController || !gameController->cardController) {
        return;
    }
    CardController& cards = *gameController->cardController;
    for (const CardID id : cards.allyCards.cards) {
        const std::shared_ptr<CardState> state = cards.GetCardState(id);
        const auto* ally = state ? dynamic_cast<const AllySetup*>(state->definition) : nullptr;
        if (ally == nullptr || state->Level() <= 0) {
            continue;
        }
        ++cache.allyCount;
        for (const BoonDefinition& boon : ally->skillDefinition) {
            HandleBoon(boon, static_cast<std::uint32_t>(state->Level()));
        }
    }
}

void BoonController::HandleBoon(const BoonDefinition& boon, std::uint32_t level) {
    // Boon values are percentages: 15 becomes a share of 0.15, taking an unboosted family to 1.15.
    cache.HandleBoonAddition(boon.boon, boon.CalcBoonValue(level) * 0.01f);
}

float BoonController::GetTowerDamageMultiplier(TowerType type) const {
    switch (type) {
    case TowerType::SPLASH:
        return cache.damage_Splash;
    case TowerType::SLOW:
        return cache.damage_Freeze;
    case TowerType::DOT:
    case TowerType::DOTPOOL:
        return cache.damage_Poison;
    case TowerType::STC:
        return cache.damage_STC;
    default:
        // Types without a family are unboosted.
        return 1.0f;
    }
}

} // namespace vyr
