#pragma once

#include "economy/CurrencyAmounts.h"
#include "economy/IAP_Payload.h"
#include "economy/IPurchaserController.h"
#include "economy/PurchaserCore.h"
#include "engine/Ref.h"
#include "game/AppBehaviour.h"
#include "game/CatalogProduct.h"
#include "game/IAPOfferPackData.h"
#include "game/IAP_ProductID.h"
#include "game/IPurchaser.h"
#include "lib/DateTime.h"
#include "lib/SerializableDictionary.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

class IAP_Pack;
class PackOffer;
class MediumCurrencyController;
class PremiumCurrencyController;
class WaitForIAP;

// The application component that turns store purchases into rewards. A paid purchase is granted and
// written to disk, with its transaction id, before the store hears Complete, so a kill at any point
// grants it once; a write that fails leaves it pending at the store, to be delivered again.
class Purchaser : public AppBehaviour, public IPurchaserController, public IPurchaser {
public:
    using CurrencyAmounts = vyr::CurrencyAmounts;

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
    static constexpr const char* SAVE_Products = "IAP_products";
    static constexpr const char* SAVE_BoughtStarterPack = "boughtStarterPack";
    static constexpr const char* SAVE_ConsumableCount = "IAP_Count_Consumable";
    // The transactions already granted, so a delivery repeated after a kill is not granted twice.
    static constexpr const char* SAVE_GrantedTransactions = "IAP_GrantedTransactions";
    static constexpr std::size_t KeptTransactions = 200;
    // Longer lootbox texts of an offer part are lists of encoded boxes, one a line.
    static constexpr std::size_t LootboxNameLimit = 180;

    SerializableDictionary<std::string, std::string> localizedPrices;
    engine::Ref<WaitForIAP> waitForIAP;

    Purchaser();

    void SelfAssign(AppController& appController) override;
    // A game scene attached (null: none): starts the store when it is not running, themes the overlay,
    // reads the cached localized prices and asks the store for purchases still pending.
    void AttachGameController(vyr::IGameController* gameController);
    // Writes the cached localized prices, and the event boosts when they changed (deleted once empty).
    void Save();

    bool CanInitializePurchasing() const;
    bool TryInitializePurchasing();
    void InitializePurchasing();

    // A gem pack's product, or for an offer card Buy(PackOffer).
    void Buy(IAP_Pack& pack);
    void Buy(PackOffer& card);
    void BuyStarterPack(IAP_Pack* pack);
    // Buys the timeline's current offer through its card: the offer goes pending first, and back on
    // sale when the request does not reach the store.
    void BuyOffer(IAP_Pack& card, IAP_ProductID product);
    // True when the request reached the store.
    bool BuyProductID(IAP_ProductID id);
    // Grants an offer's frozen contents: its boxes enter the saved queue at once, then the summed gems
    // and medium currency; all of it, with whatever the caller changed, is saved in one write.
    void GrantOffer(const IAP_Payload& payload, const std::string& storeID);
    void HandleOfferPart(CurrencyAmounts& amounts, IAPOfferPackData::PackType type, int amount,
                         const std::string& lootbox);

    std::string GetLocalizedPrice(IAP_ProductID id);
    std::string GetLocalizedPrice(CatalogProduct* product);
    void UpdateCatalogPrices(const SerializableDictionary<std::string, std::string>& prices);
    std::optional<std::string> GetStoreSpecificID(const std::string& id) const override;
    const platform::StoreProduct* GetProductByID(IAP_ProductID id) const;
    const platform::StoreProduct* GetProductByStoreID(const std::string& storeID) const;
    bool IsBuyingItem() const { return purchaserCore.BuyingItem(); }
    bool HasStarterPack() const { return boughtStarterPack; }
    const std::vector<std::string>& PurchasesHistory() const { return purchasesHistory; }
    int IAPCounter() const;
    PremiumCurrencyController* Premium() const;
    MediumCurrencyController* Medium() const;
    PurchaserCore& Core() { return purchaserCore; }

    // IPurchaserController
    bool BlockPurchaseHandling() const override;
    void OnPurchasingInitializionSuccess() override {}
    void OnPurchasingInitializionFailure(PurchaserInitializationFailureReason reason) override;
    void OnPurchasingInitializionStoreFailure(platform::StoreInitializationFailureReason reason) override;
    bool OnPurchaseSuccessConsumable(const platform::StoreProduct& product) override;
    void OnPurchaseFailure(const platform::StoreProduct* product,
                           PurchaserPurchaseFailureReason reason) override;
    void OnPurchaseStoreFailure(const platform::StoreProduct* product,
                                platform::StorePurchaseFailureReason reason) override;
    ISaveController* GetSaveGame() override { return SaveGame(); }
    // The bought event boosts; none when there are none.
    IAPEventStats* ConsumableEventStats() { return iapEventStats ? &*iapEventStats : nullptr; }
    // The record, made (and marked for saving) when missing.
    IAPEventStats& ConsumableEventStatsHandler();

    bool IsInitialized() const { return purchaserCore.IsInitialized(); }
    // Purchases made in this installation.
    int PurchasesMade() const override { return IAPCounter(); }
    // Purchases retrieved from the store wait to be shown.
    bool HasRetrievedSomething() const { return popRetrievedDialog.Ticks() != 0; }
    bool IsRetrieveTimerDone() const;
    CurrencyAmounts Retrieved() const { return retrievedAmounts.value_or(CurrencyAmounts{}); }
    bool RetrievedStarter() const { return retrievedStarter; }
    void ResetRetrieval();
    // The purchase-wait overlay is visible.
    bool IsWaitingForIAP() const;

    // The store answers at the frame's main-thread point of this component's world.
    void Awake() override;
    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    bool Retrieving() const;
    void NoteRetrieved(int gems, int medium);
    void HandlePack(const platform::StoreProduct& product, const std::string& id, const std::string& size,
                    int gems);
    void HandleOfferPack(const platform::StoreProduct& product, const std::string& id,
                         const std::optional<std::string>& size, const IAPOfferPackData& data);
    void HandleStarterPack(const platform::StoreProduct& product);
    bool HandleTimelineIAP(const platform::StoreProduct& product);
    void InformTrackedPack();
    void LogBoughtConsumable(const platform::StoreProduct& product);
    void StopProcessingSuccess();
    void StopProcessingFailure(const std::string& reason);
    // The grant and its transaction id reach the preferences file on disk (both generations) before the
    // store hears Complete; false when the write failed.
    bool SaveGrant(const std::string& transactionID);
    bool WriteGrant();
    // A grant that only memory holds: logged, and a notable moment of the run.
    void ReportUnsaved(const std::string& id);

    PurchaserCore purchaserCore;
    platform::StoreConfiguration m_builder;
    bool boughtStarterPack = false;
    std::vector<std::string> purchasesHistory;
    std::vector<std::string> grantedTransactions;
    engine::Ref<IAP_Pack> packTrack;
    std::optional<IAPEventStats> iapEventStats;
    std::optional<CurrencyAmounts> retrievedAmounts;
    bool retrievedStarter = false;
    DateTime popRetrievedDialog;
};

} // namespace vyr
