#pragma once

#include "app/BonusPickupSettings.h"
#include "battle/BossReward.h"
#include "meta/BonusPickupBalance.h"

namespace vyr {

// What the settings read of the live remote settings (the remote settings component answers it from
// its current remote data).
class IRemoteSettings {
public:
    IRemoteSettings() = default;
    IRemoteSettings(const IRemoteSettings&) = delete;
    IRemoteSettings& operator=(const IRemoteSettings&) = delete;
    virtual ~IRemoteSettings() = default;

    virtual const vyr::BonusPickupBalance& BonusPickupBalance() const = 0;
    virtual const vyr::BonusPickupSettings& BonusPickupSettings() const = 0;
    virtual const BossReward& PremiumBossReward() const = 0;
};

} // namespace vyr
