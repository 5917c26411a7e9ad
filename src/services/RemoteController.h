#pragma once

#include "app/AppBehaviour.h"
#include "app/BonusPickupSettings.h"
#include "battle/BossReward.h"
#include "battle/DynamicHealth.h"
#include "cards/CardValues.h"
#include "lib/BigValue.h"
#include "meta/BonusPickupBalance.h"
#include "services/IRemoteSettings.h"

#include <optional>
#include <string>

namespace vyr {

class ItemMultiplierCardSetup;
class ItemRandomMinMaxCardSetup;
class ItemValueCardSetup;

// The remote settings of the application scene: remote-configuration blocks over the defaults of the
// settings, fetched when the services start.
class RemoteController : public AppBehaviour, public IRemoteSettings {
public:
    // The remote blocks in force: the settings' defaults until a fetch replaces them.
    struct RemoteData {
        vyr::BonusPickupBalance bonusPickupBalance;
        vyr::BonusPickupSettings bonusPickupSettings;
        BossReward premiumBossReward;
        // Absent until remote configuration brings the block.
        std::optional<CardValues> cardValues;
        // The "DynamicHealth" block; absent until a fetch brings one that passes its check.
        std::optional<DynamicHealth> dynamicHealth;
        BigValue startingAirHealth = BigValue(20.0);
        // The dynamic-health cohort reported with every stage.
        std::string dhCohort;
    };

    void SelfAssign(AppController& appController) override;

    const RemoteData& Data() const { return data_; }
    // Replaces the blocks in force (a fetch that passed its checks). A "DynamicHealth" block that
    // fails its check is refused with the reason logged, and the one in force is kept.
    void SetData(RemoteData data);
    const vyr::BonusPickupBalance& BonusPickupBalance() const override { return data_.bonusPickupBalance; }
    const vyr::BonusPickupSettings& BonusPickupSettings() const override { return data_.bonusPickupSettings; }
    const BossReward& PremiumBossReward() const override { return data_.premiumBossReward; }
    BigValue StartingAirHealth() const { return data_.startingAirHealth; }
    const std::string& DH_Cohort() const { return data_.dhCohort; }
    // Keeps the held remote "DynamicHealth" block; the stage's own settings are left unchanged.
    void HandleDynamicHealth(DynamicHealth* dh) const;

    // The currency cards' values: the remote "CardValues" block where it covers the card, else the
    // card's own values.
    float RemoteConfig(const ItemMultiplierCardSetup& card) const;
    BigValue RemoteConfig(const ItemRandomMinMaxCardSetup& card) const;
    BigValue RemoteConfig(const ItemValueCardSetup& card) const;

    bool IsInitialized() const { return initialized_; }
    // While true, a fetch is under way and its time-out has not run out.
    bool IsFetchPending() const { return fetchPending_; }
    // Ends when the remote values are in or the fetch timed out; initialises the controller again
    // when it is not yet initialised.
    engine::Routine WaitUntilReady();

protected:
    void OnInitialize() override;

private:
    bool CanInitialize() const;

    RemoteData data_;
    bool initialized_ = false;
    bool fetchPending_ = false;
};

} // namespace vyr
