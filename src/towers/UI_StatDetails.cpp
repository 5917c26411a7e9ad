/*
 * Fills the details page of one tower card with its damage per second and a row for each statistic
 * above zero. Initialize stores the card state and then calls FillRows, which reads that state.
 * Each value is taken at the card's level, measured against the maxima for its tower kind, turned
 * into a display number and handed to a new row.
 */
#include "towers/UI_StatDetails.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "towers/CardState.h"
#include "towers/MaxStats.h"
#include "towers/StatisticScale.h"
#include "towers/TowerSetup.h"
#include "towers/UI_Statistic.h"

#include <stdexcept>
#include <utility>

namespace vyr {

void UI_StatDetails::Initialize(GameBehaviour& /*parent*/) {}

void UI_StatDetails::Initialize(GameBehaviour& parent, std::shared_ptr<TowerCardState> towerState) {
    // The check comes before any change, so a failed call leaves the previous state in place.
    if (!towerState) {
        throw std::invalid_argument("No tower card state provided.");
    }
    state = std::move(towerState);
    InfoPopup::Initialize(parent);
    if (dpsText) {
        dpsText->SetText(state->DPS().ToString());
    }
    FillRows();
}

void UI_StatDetails::FillRows() {
    ICardController* cards = gameController ? gameController->cardController.context() : nullptr;
    // Without the card controller, the row prefab or the card's setup no rows appear, but the
    // damage per second is already set.
    if (cards == nullptr || !statPrefab || state->towerSetup == nullptr) {
        return;
    }
    const MaxStats& maxima = cards->GetMaxStats(state->towerType);
    const CardRarity rarity = ICardController::GetCardRarity(state->CardIDeither());
    // Rows are created in the order of this list.
    for (const StatisticType type :
         {StatisticType::Damage, StatisticType::DotDamage, StatisticType::Speed, StatisticType::Range,
          StatisticType::Splash, StatisticType::Stun, StatisticType::Slow, StatisticType::Money}) {
        const float value = StatisticScale::ValueAt(type, state->towerSetup->stats, gameController->Cohort(),
                                                    state->Level(), state->maxLevel);
        // Written as a negated comparison so that NaN is skipped too, along with zero and negative
        // values.
        if (!(value > 0.0f)) {
            continue;
        }
        const float measured = StatisticScale::Measure(type, value, maxima);
        const int shown =
            StatisticScale::ShownNumber(type, measured, maxima, rarity, cards->multiplierStatisticCard());
        if (UI_Statistic* row = engine::Object::Instantiate(*statPrefab, statsParent.get())) {
            // The copy may start inactive like its prefab, so it is switched on before it is
            // filled.
            row->gameObject().SetActive(true);
            row->Initialize(*this, type, shown);
        }
    }
}

} // namespace vyr
