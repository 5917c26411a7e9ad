#pragma once

#include "game/BonusPickupBalance.h"
#include "game/BonusPickupSettings.h"
#include "game/BossReward.h"
#include "game/WaveReward.h"

#include <optional>
#include <vector>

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
    // The remote reroll price of one lootbox card; below 0 while remote data carries none.
    virtual int RerollCost() const { return -1; }
    // The remote wave-reward list; none until remote data carries one.
    virtual const std::vector<std::optional<WaveReward>>* RemoteWaveRewards() const { return nullptr; }

    // Entry index mod the remote list's length when that list exists, is not empty and the entry is
    // set; otherwise fallback[index mod its length] (none for an empty fallback).
    const WaveReward* GetWaveReward(int index, const std::vector<WaveReward>& fallback) const {
        if (const auto* remote = RemoteWaveRewards(); remote != nullptr && !remote->empty()) {
            const auto& entry = (*remote)[static_cast<std::size_t>(index) % remote->size()];
            if (entry) {
                return &*entry;
            }
        }
        return fallback.empty() ? nullptr : &fallback[static_cast<std::size_t>(index) % fallback.size()];
    }
};

} // namespace vyr
