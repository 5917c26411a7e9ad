#pragma once

#include "cards/CardSetup.h"
#include "towers/AttackType.h"
#include "towers/TowerStatistics.h"
#include "towers/TowerType.h"

namespace vyr {

// The definition of one tower card: its kind, attack and card-level statistics.
class TowerSetup : public CardSetup {
public:
    static constexpr const char* RecordName = "TowerSetup";

    vyr::CardType CardType() const override { return vyr::CardType::TOWER; }

    template <class V>
    void Visit(V& v) {
        CardSetup::Visit(v);
        v("type", type);
        v("attackType", attackType);
        v("stats", stats);
    }

    TowerType type = TowerType::NONE;
    vyr::AttackType attackType = vyr::AttackType::Normal;
    TowerStatistics stats;
};

} // namespace vyr
