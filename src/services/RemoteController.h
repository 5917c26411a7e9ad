#pragma once

#include "app/AppBehaviour.h"
#include "app/BonusPickupSettings.h"
#include "battle/BossReward.h"
#include "battle/DynamicHealth.h"
#include "cards/BaseLootboxDefinition.h"
#include "cards/CardValues.h"
#include "lib/BigValue.h"
#include "meta/BonusPickupBalance.h"
#include "services/IRemoteSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

class ItemMultiplierCardSetup;
class ItemRandomMinMaxCardSetup;
class ItemValueCardSetup;
struct LootBoxData;

// The remote settings of the application scene: remote-configuration blocks over the defaults of the
// settings, fetched when the services start.
class RemoteController : public AppBehaviour, public IRemoteSettings {
public:
    // The remote "Lootboxes" block: box definitions that join the catalogue.
    struct Lootboxes {
        static constexpr const char* RecordName = "Lootboxes";
        std::vector<BaseLootboxDefinition> set;

        template <class V>
        void Visit(V& v) {
            v("set", set);
        }
    };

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
        // Gems per card of a reroll; -1 (no remote value) means the default price.
        int rerollCost = -1;
        Lootboxes lootboxes;
    };

    // The box settings whose catalogue takes the remote boxes; each new data rebuilds it.
    void SetLootBoxData(LootBoxData* lootBoxData);
    // The "Lootboxes" block from its JSON text (engine field form, enumerations as numbers); throws
    // JsonReadError naming the field when it does not fit.
    static Lootboxes ReadLootboxes(std::string_view json);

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
    // Asks the configuration service for new values (a forced request takes a younger cache) unless a
    // fetch is under way, which drops the callback; the callback runs when the fetch completes.
    void RequestUpdate(bool forced, std::function<void()> onCompleted);
    // Ends when the remote values are in or the fetch timed out; initialises the controller again
    // when it is not yet initialised.
    engine::Routine WaitUntilReady();

protected:
    void OnInitialize() override;

private:
    bool CanInitialize() const;

    RemoteData data_;
    LootBoxData* lootBoxData_ = nullptr;
    bool initialized_ = false;
    bool fetchPending_ = false;
};

} // namespace vyr
