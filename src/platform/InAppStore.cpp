/*
 * Answers purchase requests by posting to queue_, so the listener is called from the queue and not
 * from inside the request. A paid purchase goes through NewTransaction, which saves it, then
 * Deliver, which removes it once the listener answers Complete. pending_ holds what is still owed
 * to the game, and inFlight_ the ids whose delivery is already queued. Each posted answer carries
 * the generation_ it was made in and does nothing after a Reset. Reset comes before Initialize, as
 * it brings in the listings and reads back the saved transactions.
 */
#include "platform/InAppStore.h"

#include "engine/Debug.h"
#include "engine/SafeFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {

namespace {

using nlohmann::json;

// Indexed by the value of StorePurchaseFailureReason in both directions, so the order here must
// match the enum: "UserCancelled" is at index 4 and has the value 4.
constexpr const char* PurchaseNames[] = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

// Gives no reason for "Success" as well as for an unknown name, so callers test for success
// separately.
std::optional<StorePurchaseFailureReason> PurchaseReason(const std::string& name) {
    for (std::size_t i = 0; i < std::size(PurchaseNames); ++i) {
        if (name == PurchaseNames[i]) {
            return static_cast<StorePurchaseFailureReason>(i);
        }
    }
    return std::nullopt;
}

bool IsAnswer(const std::string& answer) {
    return answer == "Success" || PurchaseReason(answer).has_value();
}

} // namespace

const char* ReasonName(StoreInitializationFailureReason reason) {
    switch (reason) {
    case StoreInitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreInitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreInitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

// The range check covers values cast from outside the enum, which would otherwise read past the
// table.
const char* ReasonName(StorePurchaseFailureReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    return index < std::size(PurchaseNames) ? PurchaseNames[index] : "Unknown";
}

InAppStore& InAppStore::Instance() {
    static InAppStore store;
    return store;
}

// Only the product list, and each product's id and price, are required; other fields fall back to
// the defaults of Settings and Listing.
InAppStore::Settings InAppStore::ReadContent(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = contentFolder / ContentFile;
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    Settings settings;
    // Parse errors, missing fields, wrong types and the empty id below all end in the one catch,
    // which puts the file name in front of the message.
    try {
        const json root = json::parse(in);
        settings.store = root.value("store", settings.store);
        settings.defaultAnswer = root.value("defaultAnswer", settings.defaultAnswer);
        settings.initializes = root.value("initializes", settings.initializes);
        for (const json& entry : root.at("products")) {
            Listing listing;
            listing.id = entry.at("id").get<std::string>();
            listing.price = entry.at("price").get<std::string>();
            listing.priceValue = entry.value("priceValue", 0.0);
            listing.currency = entry.value("currency", listing.currency);
            listing.available = entry.value("available", true);
            if (listing.id.empty()) {
                throw std::runtime_error("a product without id");
            }
            settings.products.push_back(std::move(listing));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    // Checked here so that a misspelt default fails at load; otherwise InitiatePurchase would turn
    // it into an Unknown failure for each purchase.
    if (!IsAnswer(settings.defaultAnswer)) {
        throw std::runtime_error(file.string() + ": field 'defaultAnswer': unknown answer '" +
                                 settings.defaultAnswer + "'");
    }
    return settings;
}

// The queue is not emptied. Raising generation_ is what makes answers already posted harmless: one
// posted under generation 3 finds 4 and returns. LoadPending runs last because it needs the new
// dataFolder_ and appends to the cleared pending_.
void InAppStore::Reset(Settings settings, std::filesystem::path dataFolder) {
    ++generation_;
    settings_ = std::move(settings);
    dataFolder_ = std::move(dataFolder);
    listener_ = nullptr;
    initialized_ = false;
    products_.clear();
    pending_.clear();
    inFlight_.clear();
    scripted_.clear();
    loseNextAnswer_ = false;
    nextTransaction_ = 1;
    calls_.clear();
    LoadPending();
}

// Matches products at once but reports them later from the queue. The configuration is read only
// during this call, so the caller need not keep it; the listener must live until it is replaced or
// Reset.
void InAppStore::Initialize(IStoreListener* listener, const StoreConfiguration& configuration) {
    calls_.push_back("Initialize");
    listener_ = listener;
    const std::uint64_t generation = generation_;
    std::vector<StoreProduct> products;
    for (const StoreConfiguration::Product& configured : configuration.products) {
        const auto listing = std::find_if(settings_.products.begin(), settings_.products.end(),
                                          [&](const Listing& l) { return l.id == configured.id; });
        const auto storeID = configured.storeIDs.find(settings_.store);
        // A product needs both a listing and an id for the current store. One that lacks either is
        // left out without a notice, and only an empty result makes the initialisation fail.
        if (listing == settings_.products.end() || storeID == configured.storeIDs.end()) {
            continue;
        }
        StoreProduct product;
        product.definition = StoreProduct::Definition{configured.id, storeID->second, configured.type};
        product.metadata = {listing->price, listing->priceValue, listing->currency};
        product.availableToPurchase = listing->available;
        products.push_back(std::move(product));
    }
    queue_.Post([this, generation, products = std::move(products)]() mutable {
        if (generation != generation_ || listener_ == nullptr) {
            return;
        }
        // A store set not to initialise reports PurchasingUnavailable even when no product
        // matched; NoProductsAvailable means that only the matching came out empty.
        if (!settings_.initializes || products.empty()) {
            listener_->OnInitializeFailed(settings_.initializes
                                              ? StoreInitializationFailureReason::NoProductsAvailable
                                              : StoreInitializationFailureReason::PurchasingUnavailable);
            return;
        }
        // Products and flag are set before the callback, so the listener can look up products or
        // buy from inside OnInitialized. A purchase made there is already in inFlight_, so the
        // RedeliverPending that follows does not queue it twice.
        products_ = std::move(products);
        initialized_ = true;
        listener_->OnInitialized();
        RedeliverPending();
    });
}

// The pointer leads into products_ and goes stale when a later initialisation succeeds or Reset
// runs. Null when the id is unknown or before the first initialisation succeeds.
const StoreProduct* InAppStore::WithID(const std::string& id) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& p) { return p.definition->id == id; });
    return found != products_.end() ? &*found : nullptr;
}

const StoreProduct* InAppStore::WithStoreID(const std::string& storeID) const {
    const auto found = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) {
        return p.definition->storeSpecificId == storeID;
    });
    return found != products_.end() ? &*found : nullptr;
}

// Picks the answer in rising priority: the default, then the next scripted one, then what the
// state of the store forces. A scripted answer is used up even when it is overruled: with
// "UserCancelled" scripted and an unknown product, the listener hears ProductUnavailable and the
// script entry is gone.
void InAppStore::InitiatePurchase(const std::string& productId) {
    calls_.push_back("InitiatePurchase " + productId);
    std::string answer = settings_.defaultAnswer;
    if (!scripted_.empty()) {
        answer = std::move(scripted_.front());
        scripted_.pop_front();
    }
    const StoreProduct* product = WithID(productId);
    if (!initialized_) {
        answer = "PurchasingUnavailable";
    } else if (product == nullptr || !product->availableToPurchase) {
        answer = "ProductUnavailable";
    }
    // Read before posting, so the answer belongs to the session that asked for it.
    const std::uint64_t generation = generation_;
    if (answer == "Success") {
        // Paid: from here the transaction survives anything until the game completes it.
        const std::string transactionID = NewTransaction(productId);
        queue_.Post([this, generation, transactionID, productId] {
            if (generation == generation_) {
                Deliver({transactionID, productId});
            }
        });
        return;
    }
    // Scripted answers are not checked when they are added; a name outside the table arrives here
    // and becomes Unknown.
    const StorePurchaseFailureReason reason =
        PurchaseReason(answer).value_or(StorePurchaseFailureReason::Unknown);
    // The product is looked up again when the answer runs, because a pointer kept from now could
    // be stale by then.
    queue_.Post([this, generation, productId, reason] {
        if (generation == generation_ && listener_ != nullptr) {
            calls_.push_back(std::string("Failed ") + productId + " " + ReasonName(reason));
            listener_->OnPurchaseFailed(WithID(productId), reason);
        }
    });
}

// Queues one delivery for each pending transaction that has none waiting. Two calls before the
// queue runs therefore deliver each transaction once, while a call after the listener answered
// Pending delivers it again.
void InAppStore::RedeliverPending() {
    calls_.push_back("RedeliverPending");
    const std::uint64_t generation = generation_;
    for (const Transaction& transaction : pending_) {
        if (std::find(inFlight_.begin(), inFlight_.end(), transaction.transactionID) != inFlight_.end()) {
            continue;
        }
        inFlight_.push_back(transaction.transactionID);
        // Captures a copy of the transaction, since pending_ may grow or shrink before this runs.
        queue_.Post([this, generation, transaction] {
            if (generation == generation_) {
                Deliver(transaction);
            }
        });
    }
}

// Asks neither for an initialised store nor for a known product. Before initialisation Deliver
// leaves the transaction pending, and the next successful initialisation hands it over. No
// scripted answer is used up.
void InAppStore::DeliverUnrequested(const std::string& productId) {
    calls_.push_back("DeliverUnrequested " + productId);
    const std::string transactionID = NewTransaction(productId);
    const std::uint64_t generation = generation_;
    queue_.Post([this, generation, transactionID, productId] {
        if (generation == generation_) {
            Deliver({transactionID, productId});
        }
    });
}

// The listing feeds later initialisations and the product serves current lookups, so both take the
// new text.
void InAppStore::SetPrice(const std::string& id, std::string price) {
    for (Listing& listing : settings_.products) {
        if (listing.id == id) {
            listing.price = price;
        }
    }
    for (StoreProduct& product : products_) {
        if (product.definition->id == id) {
            product.metadata.localizedPriceString = price;
        }
    }
}

// Hands one transaction to the listener and settles it by the answer. It may run for a transaction
// that has since been completed, or while the store is not ready, so it checks both before calling
// out.
void InAppStore::Deliver(const Transaction& transaction) {
    // Removed before the early returns: an id left here would make RedeliverPending skip the
    // transaction from then on.
    std::erase(inFlight_, transaction.transactionID);
    const bool stillPending = std::any_of(pending_.begin(), pending_.end(), [&](const Transaction& t) {
        return t.transactionID == transaction.transactionID;
    });
    if (!stillPending || listener_ == nullptr || !initialized_) {
        return; // completed meanwhile, or delivered again after the next initialisation
    }
    // A transaction for a product that is no longer known is still delivered, but without a
    // definition and with an empty product id in the receipt. Listeners must check definition
    // before using it.
    StoreProduct delivered;
    if (const StoreProduct* known = WithID(transaction.productId)) {
        delivered = *known;
    }
    delivered.transactionID = transaction.transactionID;
    delivered.receipt = Receipt(delivered, transaction.transactionID);
    calls_.push_back("ProcessPurchase " + transaction.productId + " " + transaction.transactionID);
    const StoreProcessingResult result = listener_->ProcessPurchase(delivered);
    // The listener has already processed the purchase, but its answer is dropped and the
    // transaction stays pending, so a later delivery calls ProcessPurchase again with the same
    // transaction id. The flag covers one delivery.
    if (loseNextAnswer_) {
        loseNextAnswer_ = false;
        calls_.push_back("Lost " + transaction.transactionID);
        return;
    }
    // Nothing is saved or queued here: the transaction is still in pending_ and in the file, and
    // waits for RedeliverPending or the next initialisation.
    if (result == StoreProcessingResult::Pending) {
        calls_.push_back("Pending " + transaction.transactionID);
        return;
    }
    calls_.push_back("Complete " + transaction.transactionID);
    // Removed by id, because the listener may have started other purchases during the call and so
    // changed pending_.
    std::erase_if(pending_,
                  [&](const Transaction& t) { return t.transactionID == transaction.transactionID; });
    SavePending();
}

// Callers must post a delivery for the returned id, as it is marked in flight here and
// RedeliverPending would otherwise pass over it. The counter is raised before the save, so the
// file holds the next free number: the first purchase is "GPA.1" and is saved with nextTransaction
// 2, which keeps a restart from giving out the same id again.
std::string InAppStore::NewTransaction(const std::string& productId) {
    const std::string transactionID = "GPA." + std::to_string(nextTransaction_++);
    pending_.push_back({transactionID, productId});
    inFlight_.push_back(transactionID);
    SavePending();
    return transactionID;
}

// The payload is JSON text inside the receipt, and its "json" field is JSON text inside the
// payload, so a reader has to parse three times to reach orderId.
std::string InAppStore::Receipt(const StoreProduct& product, const std::string& transactionID) const {
    const std::string storeID = product.definition ? product.definition->storeSpecificId : std::string();
    const json purchase = {{"orderId", transactionID}, {"productId", storeID}, {"purchaseState", 0}};
    const json payload = {{"json", purchase.dump()}, {"signature", "stand-in:" + transactionID}};
    const json receipt = {
        {"Store", settings_.store}, {"TransactionID", transactionID}, {"Payload", payload.dump()}};
    return receipt.dump();
}

namespace {

// Three outcomes: a root for a good file, a problem for a damaged one, and neither for a missing
// one. LoadPending relies on the last two being told apart, as a missing file alone is not
// reported.
struct PendingRead {
    std::optional<json> root;
    std::string problem; // why there is no list; empty when the file is missing
};

// A pending file that reads: its root, with every entry whole.
PendingRead ReadPendingFile(const std::filesystem::path& path) {
    std::error_code error;
    // Does not follow links, so a link whose target is gone counts as present rather than as a
    // missing file.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (!std::filesystem::exists(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return {std::nullopt, "is a folder"};
    }
    const std::optional<std::string> text = engine::SafeFile::Read(path);
    if (!text) {
        return {std::nullopt, "cannot be read"};
    }
    if (text->empty()) {
        return {std::nullopt, "is empty"};
    }
    try {
        json root = json::parse(*text);
        // The values are read only to check them: a missing field or a wrong type throws. One bad
        // entry rejects the whole file, so that the backup is tried, and LoadPending can read the
        // same fields afterwards without handling errors.
        for (const json& entry : root.at("pending")) {
            static_cast<void>(entry.at("transactionID").get<std::string>());
            static_cast<void>(entry.at("productId").get<std::string>());
        }
        static_cast<void>(root.value("nextTransaction", std::int64_t{1}));
        return {std::move(root), {}};
    } catch (const std::exception&) {
        return {std::nullopt, "is not a list of pending purchases"};
    }
}

} // namespace

void InAppStore::SetNoticeHandler(std::function<void(const std::string&)> handler) {
    notice_ = std::move(handler);
}

// Logs first, so the message is kept even when no handler is set.
void InAppStore::Notice(const std::string& text) const {
    engine::Debug::LogError("[Store] " + text);
    if (notice_) {
        notice_(text);
    }
}

std::filesystem::path InAppStore::PendingPath() const {
    return dataFolder_ / PendingFile;
}

std::filesystem::path InAppStore::BackupPath() const {
    return engine::SafeFile::WithSuffix(PendingPath(), BackupSuffix);
}

// A damaged copy is moved to a numbered name of its own before anything can replace it.
std::string InAppStore::SetAside(const std::filesystem::path& path) const {
    // Returns where the file is now, for use in a notice: the new name if it was moved, or the old
    // path if there was nothing to move or the move failed. A failure is reported and not thrown,
    // so loading goes on.
    try {
        if (const auto aside = engine::SafeFile::MoveAside(path, engine::SafeFile::DamagedSuffix)) {
            return aside->string();
        }
    } catch (const std::exception& e) {
        Notice(path.string() + " could not be moved aside: " + e.what());
    }
    return path.string();
}

// Fills pending_ and nextTransaction_ from the main file, or from the backup when the main file is
// missing or damaged. It appends, so Reset must have cleared pending_ first. With no data folder
// the store lives in memory only.
void InAppStore::LoadPending() {
    if (dataFolder_.empty()) {
        return;
    }
    const std::filesystem::path file = PendingPath();
    const std::filesystem::path backup = BackupPath();
    PendingRead read = ReadPendingFile(file);
    std::string fileProblem = read.problem;
    if (!read.root) {
        PendingRead fromBackup = ReadPendingFile(backup);
        // Building this text also moves the damaged file: SetAside runs here, and only when there
        // was a problem. A missing file gives "is missing" and nothing is moved.
        const std::string fileState =
            file.string() + " " + (fileProblem.empty() ? std::string("is missing") : fileProblem) +
            (fileProblem.empty() ? std::string() : " (kept as " + SetAside(file) + ")");
        if (fromBackup.root) {
            Notice("pending purchases restored from the backup " + backup.string() + ": " + fileState);
            read = std::move(fromBackup);
        } else if (!fromBackup.problem.empty()) {
            Notice("the pending purchases could not be read: " + fileState + ", and its backup " +
                   backup.string() + " " + fromBackup.problem + " (kept as " + SetAside(backup) +
                   "); nothing is pending");
        } else if (!fileProblem.empty()) {
            // Reported only when the main file was damaged. With both files missing, as on a first
            // start, no notice is given.
            Notice("the pending purchases could not be read: " + fileState +
                   ", and there is no backup; "
                   "nothing is pending");
        }
    } else if (const PendingRead check = ReadPendingFile(backup); !check.root && !check.problem.empty()) {
        // The main list is good, so the backup's content is not used; a damaged backup is only
        // moved aside and reported. A missing one passes silently, and the next save writes it.
        Notice("the backup " + backup.string() + " of the pending purchases " + check.problem + " (kept as " +
               SetAside(backup) + "); the list in " + file.string() + " is used");
    }
    // Neither file gave a list, so pending_ stays empty and the counter keeps the 1 that Reset
    // gave it.
    if (!read.root) {
        return;
    }
    nextTransaction_ = read.root->value("nextTransaction", std::int64_t{1});
    for (const json& entry : read.root->at("pending")) {
        pending_.push_back(
            {entry.at("transactionID").get<std::string>(), entry.at("productId").get<std::string>()});
    }
}

// The list is written whole (temporary file, fsync, rename), then the same to its backup, so one damaged
// or deleted file never loses a paid purchase.
bool InAppStore::SavePending() const {
    // Without a data folder there is nothing to write, which counts as success.
    if (dataFolder_.empty()) {
        return true;
    }
    json root = {{"nextTransaction", nextTransaction_}, {"pending", json::array()}};
    for (const Transaction& transaction : pending_) {
        root["pending"].push_back(
            {{"transactionID", transaction.transactionID}, {"productId", transaction.productId}});
    }
    const std::string text = root.dump(1);
    // A write error is reported and returned, not thrown, so a new purchase is still delivered
    // from memory.
    try {
        std::filesystem::create_directories(dataFolder_);
        // The backup is touched only after the main file is in place. If writing the main file
        // fails, the loop ends and the backup still holds the earlier list.
        for (const std::filesystem::path& target : {PendingPath(), BackupPath()}) {
            const std::filesystem::path temporary = engine::SafeFile::WithSuffix(target, ".tmp");
            if (const auto aside = engine::SafeFile::ClearTheWay(temporary)) {
                Notice(temporary.string() + " was in the way; it is kept as " + aside->string());
            }
            // The content must reach the disk before the rename; otherwise a power cut could leave
            // the final name on an incomplete file.
            engine::SafeFile::WriteAndSync(temporary, text);
            engine::SafeFile::RenameOver(temporary, target);
        }
        // Syncs the folder too, since a rename changes the folder's entries and not the file's
        // content.
        engine::SafeFile::SyncFolder(dataFolder_);
    } catch (const std::exception& e) {
        Notice("the pending purchases could not be written to " + PendingPath().string() + ": " + e.what() +
               "; they stay pending in memory and the next write tries again");
        return false;
    }
    return true;
}

} // namespace platform
