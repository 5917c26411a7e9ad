/*
 * Groups six legacy cost curves into one record that a visitor walks field by field.
 */
#pragma once

#include "game/OldUpgradeData.h"

namespace vyr {

// The cost curves of the legacy premium upgrades.
struct PremiumShopData {
    static constexpr const char* RecordName = "PremiumShopData";

    OldUpgradeData currencyHard;
    OldUpgradeData currencySoft;
    OldUpgradeData towerSpeed;
    OldUpgradeData towerStrength;
    OldUpgradeData worthBoss;
    OldUpgradeData worthEnemy;

    // Passes the fields by mutable reference, so a visitor can fill them as well as read them; a
    // curve missing here is never visited.
    template <class V>
    void Visit(V& v) {
        v("currencyHard", currencyHard);
        v("currencySoft", currencySoft);
        v("towerSpeed", towerSpeed);
        v("towerStrength", towerStrength);
        v("worthBoss", worthBoss);
        v("worthEnemy", worthEnemy);
    }
};

} // namespace vyr
