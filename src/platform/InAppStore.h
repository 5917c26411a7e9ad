#pragma once

#include "platform/MainThreadQueue.h"
#include "platform/StoreConfiguration.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace platform {

enum class StoreInitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class StorePurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

const char* ReasonName(StoreInitializationFailureReason reason);
const char* ReasonName(StorePurchaseFailureReason reason);

// What the listener answers for a delivered purchase: Complete ends the transaction, Pending keeps it
// for a later delivery.
enum class StoreProcessingResult { Complete = 0, Pending = 1 };

// One product as the store knows it, with the receipt of the transaction being delivered.
struct StoreProduct {
    struct Definition {
        std::string id;
        std::string storeSpecificId;
        ProductType type = ProductType::Consumable;
    };
    struct Metadata {
        std::string localizedPriceString;
        double localizedPrice = 0.0;
        std::string isoCurrencyCode;
    };

    std::optional<Definition> definition;
    Metadata metadata;
    bool availableToPurchase = false;
    // JSON: {"Store", "TransactionID", "Payload"}, the payload itself JSON text with "json" and
    // "signature"; empty outside a delivery.
    std::string receipt;
    std::string transactionID;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(StoreInitializationFailureReason reason) = 0;
    virtual StoreProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    // Product none when the request named no known product.
    virtual void OnPurchaseFailed(const StoreProduct* product, StorePurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

// The in-app store, in process: products and prices come from the content file, answers (success by
// default, or what a test scripts) arrive on the main thread one frame after the call, and transactions
// not yet completed are kept in their own file in the data folder and its backup, surviving a restart,
// and delivered again after every initialisation and on RedeliverPending. Every call is recorded.
class InAppStore {
public:
    struct Listing {
        static constexpr const char* RecordName = "Listing";
        std::string id;
        std::string price;
        double priceValue = 0.0;
        std::string currency = "USD";
        bool available = true;
    };
    // The answer to the next purchase: Success, or a failure reason's name.
    struct Settings {
        std::string store = StoreConfiguration::GooglePlay;
        std::string defaultAnswer = "Success";
        bool initializes = true;
        std::vector<Listing> products;
    };
    static constexpr const char* ContentFile = "settings/Store.json";
    static constexpr const char* PendingFile = "store_pending.json";
    static constexpr const char* BackupSuffix = ".bak";

    // The one store of the program.
    static InAppStore& Instance();

    // Reads the content file; a missing or bad file, an unknown answer or a listing without id throws.
    static Settings ReadContent(const std::filesystem::path& contentFolder);

    // Starts over as a fresh process would (tests, and a restart): listener, products and answers not
    // yet delivered are gone; the pending transactions are read back from the data folder.
    void Reset(Settings settings, std::filesystem::path dataFolder);
    // Hears what happened to the pending file (read from its backup, a damaged copy kept aside, a write
    // that failed); every notice is also logged as an error. Kept across Reset.
    void SetNoticeHandler(std::function<void(const std::string&)> handler);
    void AttachTo(engine::World& world) { queue_.AttachTo(world); }
    void Detach() { queue_.Detach(); }
    // Delivers what was answered before this call (what the frame loop does once attached).
    void RunFrame() { queue_.Drain(); }

    // Answered a frame later: OnInitialized with the products that the configuration and the listings
    // both know, then every pending transaction; or OnInitializeFailed.
    void Initialize(IStoreListener* listener, const StoreConfiguration& configuration);
    bool IsInitialized() const { return initialized_; }
    const StoreProduct* WithID(const std::string& id) const;
    const StoreProduct* WithStoreID(const std::string& storeID) const;
    // Paid purchases become pending transactions at once, then are delivered a frame later.
    void InitiatePurchase(const std::string& productId);
    // Hands the pending transactions to the listener again (a frame later), each once at a time.
    void RedeliverPending();
    // A purchase the game did not ask for (made elsewhere, or an interrupted one), delivered a frame later.
    void DeliverUnrequested(const std::string& productId);

    // Scripting.
    void ScriptAnswer(std::string answer) { scripted_.push_back(std::move(answer)); }
    // The next delivery's listener answer is lost, as when the game is killed before the store hears it.
    void ScriptLostAnswer() { loseNextAnswer_ = true; }
    void SetPrice(const std::string& id, std::string price);

    struct Transaction {
        std::string transactionID;
        std::string productId;
    };
    const std::vector<Transaction>& Pending() const { return pending_; }
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    InAppStore() = default;
    void Deliver(const Transaction& transaction);
    void Answer(const std::string& productId);
    std::string NewTransaction(const std::string& productId);
    void LoadPending();
    // False (and said) when the file could not be written.
    bool SavePending() const;
    void Notice(const std::string& text) const;
    std::string SetAside(const std::filesystem::path& path) const;
    std::filesystem::path PendingPath() const;
    std::filesystem::path BackupPath() const;
    std::string Receipt(const StoreProduct& product, const std::string& transactionID) const;

    Settings settings_;
    std::filesystem::path dataFolder_;
    MainThreadQueue queue_;
    IStoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::vector<Transaction> pending_;
    std::vector<std::string> inFlight_;
    std::deque<std::string> scripted_;
    bool loseNextAnswer_ = false;
    std::int64_t nextTransaction_ = 1;
    std::uint64_t generation_ = 0;
    std::vector<std::string> calls_;
    std::function<void(const std::string&)> notice_;
};

} // namespace platform
