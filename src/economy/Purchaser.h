#pragma once

#include "app/AppBehaviour.h"
#include "lib/DateTime.h"
#include "lib/SerializableDictionary.h"

#include <optional>
#include <string>

namespace vyr {

// The application component that turns store purchases into rewards. No store service runs here, so the
// store never finishes initialising and nothing is bought; the cached prices and the retrieval state work.
class Purchaser : public AppBehaviour {
public:
    struct CurrencyAmounts {
        int gems = 0;
        int medium = 0;
    };

    // Bought boosts of the automatic-spawn event stage, waiting for the stage to use them.
    struct IAPEventStats {
        static constexpr const char* RecordName = "IAP_EventStats";
        bool save_dirty = false; // not saved
        int spawnSpeed = 0;
        int spawnLevels = 0;

        bool IsEmpty() const { return spawnSpeed == 0 && spawnLevels == 0; }
        template <class V>
        void Visit(V& v) {
            v("spawnSpeed", spawnSpeed);
            v("spawnLevels", spawnLevels);
        }
    };

    static constexpr const char* SAVE_LocalizedPrices = "LOCALIZED_PRICES";
    static constexpr const char* SAVE_EventStats = "IAP_EventStats";

    SerializableDictionary<std::string, std::string> localizedPrices;

    void SelfAssign(AppController& appController) override;
    // A game scene attached (null: none): reads the cached localized prices.
    void AttachGameController(vyr::GameController* gameController);
    // Writes the cached localized prices, and the event boosts when they changed (deleted once empty).
    void Save();
    // The bought event boosts; none when there are none.
    IAPEventStats* ConsumableEventStats() { return iapEventStats ? &*iapEventStats : nullptr; }
    // The record, made (and marked for saving) when missing.
    IAPEventStats& ConsumableEventStatsHandler();

    bool IsInitialized() const { return false; }
    // Purchases made in this installation; no store runs here, so none is ever made.
    int PurchasesMade() const { return 0; }
    // Purchases retrieved from the store wait to be shown.
    bool HasRetrievedSomething() const { return popRetrievedDialog.Ticks() != 0; }
    bool IsRetrieveTimerDone() const;
    CurrencyAmounts Retrieved() const { return retrievedAmounts.value_or(CurrencyAmounts{}); }
    bool RetrievedStarter() const { return retrievedStarter; }
    void ResetRetrieval();
    // The purchase-wait overlay is visible; there is none while no store runs.
    bool IsWaitingForIAP() const { return false; }

protected:
    void OnInitialize() override {}

private:
    std::optional<IAPEventStats> iapEventStats;
    std::optional<CurrencyAmounts> retrievedAmounts;
    bool retrievedStarter = false;
    DateTime popRetrievedDialog;
};

} // namespace vyr
