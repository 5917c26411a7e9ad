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

    static constexpr const char* SAVE_LocalizedPrices = "LOCALIZED_PRICES";

    SerializableDictionary<std::string, std::string> localizedPrices;

    void SelfAssign(AppController& appController) override;
    // A game scene attached (null: none): reads the cached localized prices.
    void AttachGameController(vyr::GameController* gameController);
    // Writes the cached localized prices.
    void Save();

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
    std::optional<CurrencyAmounts> retrievedAmounts;
    bool retrievedStarter = false;
    DateTime popRetrievedDialog;
};

} // namespace vyr
