/*
 * Sells the catalogue's products and turns delivered consumables into gems, medium currency,
 * lootboxes or event boosts. A Buy call remembers the pack in packTrack and passes the product id
 * to purchaserCore; the outcome arrives in OnPurchaseSuccessConsumable or one of the failure
 * callbacks. A success is granted in memory, recorded under its transaction id and written to
 * disk, and the callback returns true only when that worked, so a repeated delivery can be
 * recognised by its id. Initialisation waits for a game controller, because grants go through its
 * currency and player controllers.
 */
#include "economy/Purchaser.h"

#include "economy/IAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/OldOfferController.h"
#include "economy/PackOffer.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/TimelineIAP.h"
#include "economy/WaitForIAP.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/IAP_Catalog.h"
#include "game/IGameController.h"
#include "lib/CustomSaveHandler.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "services/Analytics.h"
#include "services/RemoteController.h"

#include <algorithm>
#include <sstream>

namespace vyr {

namespace {

// The diagnostics line carries the reason's name.
template <class Reason>
std::string NameOf(Reason reason) {
    return EnumNameOrNumber(reason);
}

// The old ladder's offers: their analytics size and the pack data they grant.
struct OfferProduct {
    IAP_ProductID id;
    const char* size;
    // A pointer to a member, not to data: it is applied to the current settings at grant time, so
    // the table can be a compile-time constant.
    IAPOfferPackData IAPSettings::*data;
    // True when the product may also belong to a pending timeline offer, which then takes
    // precedence over the data above.
    bool timeline;
};

// Each product may appear once, since FindOffer stops at the first match. A_Offer_2, for example,
// reports size "1", grants smallOfferBPackData and never asks the timeline.
constexpr OfferProduct Offers[] = {
    {IAP_ProductID::A_Offer_1, "1", &IAPSettings::smallOfferAPackData, true},
    {IAP_ProductID::B_Offer_1, "2", &IAPSettings::mediumOfferAPackData, true},
    {IAP_ProductID::C_Offer_1, "3", &IAPSettings::largeOfferAPackData, true},
    {IAP_ProductID::D_Offer_1, "4", &IAPSettings::hugeOfferAPackData, true},
    {IAP_ProductID::A_Offer_2, "1", &IAPSettings::smallOfferBPackData, false},
    {IAP_ProductID::B_Offer_2, "2", &IAPSettings::mediumOfferBPackData, false},
    {IAP_ProductID::C_Offer_2, "3", &IAPSettings::largeOfferBPackData, false},
    {IAP_ProductID::D_Offer_2, "4", &IAPSettings::hugeOfferBPackData, false},
};

// Null means the id is no ladder offer; the purchase handler then treats the product as unknown
// and leaves it ungranted.
const OfferProduct* FindOffer(IAP_ProductID id) {
    for (const OfferProduct& offer : Offers) {
        if (offer.id == id) {
            return &offer;
        }
    }
    return nullptr;
}

} // namespace

Purchaser::Purchaser() : purchaserCore(this) {}

void Purchaser::SelfAssign(AppController&) {
    appController->purchaser = this;
}

void Purchaser::Awake() {
    if (engine::World* world = engine::World::Current()) {
        platform::InAppStore::Instance().AttachTo(*world);
    }
}

void Purchaser::OnDestroy() {
    platform::InAppStore::Instance().Detach();
}

// Restores what must survive a restart. The granted transaction ids matter most: without them a
// purchase delivered again after a restart would be granted a second time.
void Purchaser::OnInitialize() {
    // The overlay is an application component of its own; the application controller initialises it.
    ResetRetrieval();
    ISaveController* store = SaveGame();
    if (store == nullptr) {
        return;
    }
    store->GetObject(SAVE_Products, purchasesHistory, std::vector<std::string>{});
    store->GetObject(SAVE_GrantedTransactions, grantedTransactions, std::vector<std::string>{});
    boughtStarterPack = store->GetInt(SAVE_BoughtStarterPack, 0) > 0;
    iapEventStats = store->GetObject<IAPEventStats>(SAVE_EventStats);
}

// Called with a game scene's controller. The first call starts the store; when the core has
// already left its NotInitialized state, the attempt returns false and the waiting purchases are
// delivered again instead.
void Purchaser::AttachGameController(vyr::IGameController* gameController) {
    ISaveController* store = SaveGame();
    if (gameController == nullptr || store == nullptr) {
        return;
    }
    if (!TryInitializePurchasing()) {
        // Purchases that waited while no game scene was attached.
        purchaserCore.RedeliverPending();
    }
    if (waitForIAP && gameController->artSettings) {
        waitForIAP->OnMainGameScene(*gameController);
    }
    // Prices cached from an earlier session go into the catalogue, so buttons can show them until
    // the store is initialised and answers with its own.
    store->GetObject(SAVE_LocalizedPrices, localizedPrices,
                     SerializableDictionary<std::string, std::string>{});
    UpdateCatalogPrices(localizedPrices);
}

// Any state but NotInitialized refuses, so a second scene cannot start initialisation again while
// it runs or after it finished.
bool Purchaser::CanInitializePurchasing() const {
    if (purchaserCore.State() != PurchaserState::NotInitialized) {
        return false;
    }
    if (GameController() == nullptr) {
        DevLog::LogWarning(this, "[Purchaser] Not initializing, game controller not valid or initialized.");
        return false;
    }
    return true;
}

bool Purchaser::TryInitializePurchasing() {
    if (!CanInitializePurchasing()) {
        return false;
    }
    InitializePurchasing();
    return true;
}

void Purchaser::InitializePurchasing() {
    DevLog::Log(this, "[Purchaser] Initialize Purchasing");
    // Starts from an empty configuration so a repeated attempt does not add the products twice. It
    // is a member because the core receives its address, which stays valid after this method
    // returns.
    m_builder = platform::StoreConfiguration{};
    IAP_Catalog::Create(m_builder);
    purchaserCore.Initialize(&m_builder);
}

void Purchaser::Buy(IAP_Pack& pack) {
    // Overloads are chosen by the static type, so a PackOffer passed as an IAP_Pack lands here.
    // The cast sends it to the offer path, which registers the pending offer first.
    if (auto* card = dynamic_cast<PackOffer*>(&pack)) {
        Buy(*card);
        return;
    }
    const IAP_ProductID product = IAP_Catalog::GetStoreID(pack.gemPackID());
    if (product == IAP_ProductID::INVALID) {
        return;
    }
    // Set before the request goes out, because a success that finds no tracked pack is counted as
    // a retrieved purchase.
    packTrack = &pack;
    BuyProductID(product);
}

void Purchaser::Buy(PackOffer& card) {
    // The card sells the timeline offer's product, named by its store id.
    BuyOffer(card, IAP_Catalog::GetStoreID(card.offer));
}

void Purchaser::BuyStarterPack(IAP_Pack* pack) {
    packTrack = pack;
    BuyProductID(IAP_ProductID::StarterIAP_1);
}

bool Purchaser::BuyProductID(IAP_ProductID id) {
    // The result says whether this request went out, which is not the same as BuyingItem: with
    // another purchase running, this request can be refused while BuyingItem is still true. The
    // overlay follows BuyingItem, so it does not open when nothing is being bought.
    const bool sent = purchaserCore.BuyProduct(id);
    vyr::IGameController* gc = GameController();
    if (purchaserCore.BuyingItem() && gc != nullptr && gc->IsRunning() && waitForIAP) {
        waitForIAP->OpenPurchase();
    }
    return sent;
}

// Registers the offer as pending before buying, because HandleTimelineIAP looks it up when the
// purchase succeeds. If it cannot be registered, nothing is bought.
void Purchaser::BuyOffer(IAP_Pack& card, IAP_ProductID product) {
    TimelineIAP* timeline = appController ? appController->timelineIAP.get() : nullptr;
    if (!purchaserCore.IsInitialized() || product == IAP_ProductID::INVALID || timeline == nullptr ||
        !timeline->AddCurrentOfferToPending(product)) {
        return;
    }
    packTrack = &card;
    if (!BuyProductID(product)) {
        // A busy store or a product it lacks never answers for this offer: it goes back on sale.
        timeline->Cancel(EnumNameOrNumber(product), "not sent");
        packTrack = nullptr;
    }
}

// Grants an offer's payload. Process passes the parts to HandleOfferPart, which applies boosts and
// lootboxes directly but only sums gems and medium currency, so each currency is gained in one
// step afterwards.
void Purchaser::GrantOffer(const IAP_Payload& payload, const std::string& storeID) {
    CurrencyAmounts amounts;
    payload.Process(amounts, [this](CurrencyAmounts& sum, IAPOfferPackData::PackType type, int amount,
                                    const std::string& data) { HandleOfferPart(sum, type, amount, data); });
    if (PremiumCurrencyController* premium = Premium()) {
        premium->GainPremiumCurrency(BigValue(amounts.gems), ResourceItemType::IAP, storeID, true);
    }
    if (MediumCurrencyController* medium = Medium()) {
        medium->GainCurrency(BigValue(amounts.medium), MediumCurrencySource::IAPOfferPack, storeID);
    }
    // The empty id saves the grant without adding an entry to grantedTransactions.
    if (!SaveGrant(std::string())) {
        // Kept in memory; the next save that reaches the file stores it.
        ReportUnsaved(storeID);
    }
}

// True while there is no premium controller to receive gems. Handling a purchase then would skip
// the gem gain in HandlePack and still record the transaction as granted.
bool Purchaser::BlockPurchaseHandling() const {
    const vyr::IGameController* gc = GameController();
    return gc == nullptr || !gc->premium;
}

// A delivery counts as retrieved when the core is not buying or no pack is tracked, meaning the
// player did not just press a button for it. Ask before InformTrackedPack, which clears packTrack
// and would make every purchase look retrieved.
bool Purchaser::Retrieving() const {
    return !purchaserCore.BuyingItem() || !packTrack;
}

// Sums retrieved purchases for one dialog and restarts its delay each time. Deliveries of 100 and
// 500 gems shortly after each other give 600, with the wait counted from the second one.
void Purchaser::NoteRetrieved(int gems, int medium) {
    if (!retrievedAmounts) {
        retrievedAmounts.emplace();
    }
    retrievedAmounts->gems += gems;
    retrievedAmounts->medium += medium;
    const vyr::GameSettings* settings = GameSettings();
    // Ten seconds apply when the controller or the settings are absent.
    const int delay =
        GameController() != nullptr && settings != nullptr ? settings->retrievedPurchasesDelay : 10;
    popRetrievedDialog = IGameController::CurrentTime().AddSecondsClamped(delay);
}

// The return value tells the core whether the purchase is finished: true only when it was granted
// and is on disk, false to keep it pending. Both paths through the method end in
// StopProcessingSuccess, so the overlay closes even for a purchase that stays pending.
bool Purchaser::OnPurchaseSuccessConsumable(const platform::StoreProduct& product) {
    const std::string id = product.definition ? product.definition->id : std::string();
    DevLog::Log(this, "[Purchaser] OnPurchaseSuccessConsumable, Product: {0}", id);
    // An empty transaction id is never matched, as it could not tell one purchase from another.
    if (!product.transactionID.empty() && std::find(grantedTransactions.begin(), grantedTransactions.end(),
                                                    product.transactionID) != grantedTransactions.end()) {
        // Granted before: only the Complete was lost, or the write failed and is tried again now.
        const bool written = WriteGrant();
        if (!written) {
            ReportUnsaved(id);
        }
        StopProcessingSuccess();
        return written;
    }
    const IAP_ProductID catalogueID = IAP_Catalog::GetStoreID(id);
    const vyr::GameSettings* settings = GameSettings();
    const IAPSettings* iap = settings != nullptr ? &settings->iapSettings() : nullptr;
    // Without settings there are no amounts to grant, so the purchase counts as unhandled and
    // stays pending.
    bool granted = iap != nullptr;
    if (iap != nullptr) {
        switch (catalogueID) {
        case IAP_ProductID::pack_1:
        case IAP_ProductID::pack_2:
        case IAP_ProductID::pack_3:
        case IAP_ProductID::pack_4:
        case IAP_ProductID::pack_5:
        case IAP_ProductID::pack_6: {
            // Relies on pack_1 to pack_6 being consecutive and on the gem pack ids counting from
            // 1. For pack_3 the index is 2, so gem pack 3 is looked up and the size is reported as
            // "3".
            const int index = static_cast<int>(catalogueID) - static_cast<int>(IAP_ProductID::pack_1);
            const auto pack = static_cast<IAP_GemPackID>(index + 1);
            HandlePack(product, id, std::to_string(index + 1), iap->packData.GetValue(pack));
            break;
        }
        case IAP_ProductID::StarterIAP_1:
            HandleStarterPack(product);
            break;
        case IAP_ProductID::OfferEvent_1a:
            HandleOfferPack(product, id, "EventA", iap->packDataEvent_AutoSpawn);
            break;
        default:
            if (const OfferProduct* offer = FindOffer(catalogueID)) {
                // The A packs may be the timeline's offer; only without a pending one the ladder's data.
                if (!offer->timeline || !HandleTimelineIAP(product)) {
                    HandleOfferPack(product, id, std::string(offer->size), iap->*(offer->data));
                }
            } else {
                granted = false;
            }
            break;
        }
    }
    if (!granted) {
        // Left pending: completing it would keep the money and grant nothing.
        DevLog::LogError(this, "[Purchaser] Unhandled consumable bought (probably unknown): " + id);
    } else if (!SaveGrant(product.transactionID)) {
        // Granted in memory only: the store keeps it and delivers it again; its id stops a second grant.
        ReportUnsaved(id);
        granted = false;
    }
    StopProcessingSuccess();
    return granted;
}

// Logs the failed write and raises a notable event when a game controller with a handler is
// attached. The callers decide what happens to the purchase itself.
void Purchaser::ReportUnsaved(const std::string& id) {
    DevLog::LogError(this, "[Purchaser] The purchase of " + id +
                               " could not be written to disk; it stays pending at the store and is "
                               "delivered again");
    vyr::IGameController* gc = GameController();
    if (gc != nullptr && gc->onNotableEvent) {
        gc->onNotableEvent("purchase not saved");
    }
}

void Purchaser::HandlePack(const platform::StoreProduct& product, const std::string& id,
                           const std::string& size, int gems) {
    if (PremiumCurrencyController* premium = Premium()) {
        // The product id is the gain's source, so it has to keep within
        // PremiumCurrencyController's MaxSourceLength; a longer one throws before any gems are
        // added.
        premium->GainPremiumCurrency(BigValue(gems), ResourceItemType::IAP, id, true);
    }
    if (Retrieving()) {
        NoteRetrieved(gems, 0);
    }
    InformTrackedPack();
    LogBoughtConsumable(product);
    Analytics::LogIAPBundle(id, size, false);
}

// Grants an offer's two parts. If both are gems, say 100 and 50, the balance gets a single gain of
// 150. An absent size marks the starter pack: it is passed on to BoughtOffer, and the bundle event
// is left out because HandleStarterPack reports its own.
void Purchaser::HandleOfferPack(const platform::StoreProduct& product, const std::string& id,
                                const std::optional<std::string>& size, const IAPOfferPackData& data) {
    CurrencyAmounts amounts;
    HandleOfferPart(amounts, data.valueTypeA, data.amountA, data.lootboxA.lootbox);
    HandleOfferPart(amounts, data.valueTypeB, data.amountB, data.lootboxB.lootbox);
    if (vyr::IGameController* gc = GameController()) {
        if (gc->offerController) {
            gc->offerController->BoughtOffer(!size.has_value());
        }
        if (PremiumCurrencyController* premium = Premium()) {
            premium->GainPremiumCurrency(BigValue(amounts.gems), ResourceItemType::IAP, id, true);
        }
        if (MediumCurrencyController* medium = Medium()) {
            medium->GainCurrency(BigValue(amounts.medium), MediumCurrencySource::IAPOfferPack, id);
        }
    }
    if (Retrieving()) {
        NoteRetrieved(amounts.gems, amounts.medium);
    }
    InformTrackedPack();
    LogBoughtConsumable(product);
    if (size) {
        Analytics::LogIAPBundle(id, *size, false);
    }
}

// Gems and medium currency are only added to the sums and must be paid out by the caller. The
// other types take effect here, so calling this twice for one part grants it twice.
void Purchaser::HandleOfferPart(CurrencyAmounts& amounts, IAPOfferPackData::PackType type, int amount,
                                const std::string& lootbox) {
    using PackType = IAPOfferPackData::PackType;
    switch (type) {
    case PackType::Gems:
        amounts.gems += amount;
        break;
    case PackType::MediumCurrency:
        amounts.medium += amount;
        break;
    case PackType::MultiplySpawnSpeed:
        ConsumableEventStatsHandler().spawnSpeed += amount;
        // SaveGrant and Save write the event stats only when this is set; without it the boost
        // would be lost at a restart.
        ConsumableEventStatsHandler().save_dirty = true;
        break;
    case PackType::SpawnLevels:
        ConsumableEventStatsHandler().spawnLevels += amount;
        ConsumableEventStatsHandler().save_dirty = true;
        break;
    case PackType::Lootbox: {
        vyr::IGameController* gc = GameController();
        IPlayerController* player = gc != nullptr ? gc->playerController.context() : nullptr;
        if (player == nullptr) {
            break;
        }
        // Into the saved queue at once, so the grant saved with the transaction holds the boxes; the
        // opening still waits for the gem gain to show.
        gc->HoldLootboxOpeningForPurchase();
        // A text longer than the limit is a list with one box name per line, and amount is
        // ignored. Otherwise the text is one name queued amount times: an amount of 3 adds three
        // equal boxes.
        if (lootbox.size() > LootboxNameLimit) {
            std::istringstream lines(lootbox);
            for (std::string line; std::getline(lines, line, '\n');) {
                // An unknown box rolled to an empty line: nothing to queue.
                if (!line.empty()) {
                    player->AddLootboxName(line);
                }
            }
        } else {
            for (int i = 0; i < amount; ++i) {
                player->AddLootboxName(lootbox);
            }
        }
        break;
    }
    }
}

// Reached only after the caller has found the settings, hence the direct use of them. The bought
// flag goes into the store here, before the caller's SaveGrant writes everything to disk.
void Purchaser::HandleStarterPack(const platform::StoreProduct& product) {
    HandleOfferPack(product, "StarterIAP_1", std::nullopt, GameSettings()->iapSettings().starterPackData);
    boughtStarterPack = true;
    if (ISaveController* store = SaveGame()) {
        store->SetInt(SAVE_BoughtStarterPack, 1);
    }
    if (appController) {
        appController->Save();
    }
    Analytics::LogIAPStartPack("StarterIAP_1", false);
}

// True when a pending timeline offer existed for this product. False means nothing was taken from
// the timeline, and the caller grants the ladder's data instead.
bool Purchaser::HandleTimelineIAP(const platform::StoreProduct& product) {
    TimelineIAP* timeline = appController ? appController->timelineIAP.get() : nullptr;
    const PendingPurchasePtr purchase =
        timeline != nullptr ? timeline->Purchase(product.definition->id) : nullptr;
    if (!purchase) {
        DevLog::LogWithTime(this, "[IAP] no pending purchase found for: {0}");
        return false;
    }
    InformTrackedPack();
    lastOpenedFrom = purchase->timelineOfferID.ToString();
    LogBoughtConsumable(product);
    return true;
}

void Purchaser::InformTrackedPack() {
    if (IAP_Pack* pack = packTrack.get()) {
        // Cleared before the callback, so a pack that calls back into the purchaser is not
        // informed a second time.
        packTrack = nullptr;
        pack->OnSuccesfullPurchase();
    }
}

// Extends the purchase history and the counter that IAPCounter returns. Both only reach the store
// object here; the file is written later by SaveGrant.
void Purchaser::LogBoughtConsumable(const platform::StoreProduct& product) {
    const std::string id = product.definition ? product.definition->id : std::string();
    purchasesHistory.push_back(id);
    if (ISaveController* store = SaveGame()) {
        store->SetObject(SAVE_Products, purchasesHistory);
        store->SetInt(SAVE_ConsumableCount, store->GetInt(SAVE_ConsumableCount, 0) + 1);
    }
    Analytics::LogIAPHistory(purchasesHistory);
    Analytics::LogProductBought(product);
}

// Collects everything a grant touched into the store and writes it together with the transaction
// id, so the file does not hold the id without the goods. True only when the data is on disk.
bool Purchaser::SaveGrant(const std::string& transactionID) {
    // Remembered before the store is checked: even if saving fails, a redelivery in this session
    // finds the id and only retries the write.
    if (!transactionID.empty()) {
        grantedTransactions.push_back(transactionID);
        // Each call adds at most one id, so dropping the oldest one is enough to stay at
        // KeptTransactions.
        if (grantedTransactions.size() > KeptTransactions) {
            grantedTransactions.erase(grantedTransactions.begin());
        }
    }
    ISaveController* store = SaveGame();
    if (store == nullptr) {
        return false;
    }
    // The controllers must put their state into the store before WriteGrant, which writes only
    // what the store already holds.
    if (vyr::IGameController* gc = GameController()) {
        if (gc->premium) {
            gc->premium->Save();
        }
        if (gc->mediumCurrency) {
            gc->mediumCurrency->SaveData();
        }
        if (gc->playerController) {
            gc->playerController->SaveState(true);
        }
    }
    if (iapEventStats && iapEventStats->save_dirty) {
        store->SetObject(SAVE_EventStats, *iapEventStats);
    }
    store->SetObject(SAVE_GrantedTransactions, grantedTransactions);
    if (appController) {
        appController->Save();
    }
    return WriteGrant();
}

// Writes in two stages: the store encodes its contents, then the preferences go to disk. Changes
// still open after Save mean the encoding failed, so writing the preferences would not include the
// grant.
bool Purchaser::WriteGrant() {
    ISaveController* store = SaveGame();
    if (store == nullptr) {
        return false;
    }
    store->Save();
    const auto* saveGame = dynamic_cast<const CustomSaveHandler*>(store);
    if (saveGame != nullptr && saveGame->HasChanges()) {
        return false; // the save game could not be encoded: nothing new reaches the file
    }
    // On disk in both generations of the preferences file before the store may forget the purchase.
    return engine::PlayerPrefs::SaveBothGenerations();
}

// Forgets the tracked pack, so a later delivery is not credited to it, closes the overlay and asks
// for fresh remote settings.
void Purchaser::StopProcessingSuccess() {
    packTrack = nullptr;
    if (GameController() != nullptr && waitForIAP) {
        waitForIAP->Close();
    }
    if (RemoteController* remote = appController ? appController->remoteSettings.get() : nullptr) {
        remote->RequestUpdate(true, nullptr);
    }
}

// Unlike the success path, the overlay is given the reason rather than simply being closed.
void Purchaser::StopProcessingFailure(const std::string& reason) {
    packTrack = nullptr;
    if (GameController() != nullptr && waitForIAP) {
        waitForIAP->FailPurchase(reason);
    }
}

void Purchaser::OnPurchaseFailure(const platform::StoreProduct*, PurchaserPurchaseFailureReason reason) {
    if (reason == PurchaserPurchaseFailureReason::BusyPurchasing) {
        return; // the running purchase goes on
    }
    DevLog::Log(this, "[Purchaser] OnPurchaseFailure: {0}", NameOf(reason));
    StopProcessingFailure(NameOf(reason));
}

void Purchaser::OnPurchaseStoreFailure(const platform::StoreProduct* product,
                                       platform::StorePurchaseFailureReason reason) {
    const std::string name = platform::ReasonName(reason);
    DevLog::Log(this, "[Purchaser] OnPurchaseStoreFailure: {0}", name);
    // Releases the pending timeline offer, which would otherwise stay reserved for a purchase that
    // did not happen. The store may report a failure without a product, in which case there is no
    // offer to name.
    if (product != nullptr && product->definition && appController && appController->timelineIAP) {
        appController->timelineIAP->Cancel(product->definition->id, name);
    }
    StopProcessingFailure(name);
}

void Purchaser::OnPurchasingInitializionFailure(PurchaserInitializationFailureReason reason) {
    DevLog::Log(this, "[Purchaser] OnPurchasingInitializionFailure, reason:" + NameOf(reason));
}

void Purchaser::OnPurchasingInitializionStoreFailure(platform::StoreInitializationFailureReason reason) {
    DevLog::Log(this, std::string("[Purchaser] OnPurchasingInitializionStoreFailure, reason:") +
                          platform::ReasonName(reason));
}

std::string Purchaser::GetLocalizedPrice(IAP_ProductID id) {
    return GetLocalizedPrice(IAP_Catalog::GetProduct(id));
}

// Prefers the store's answer, then the catalogue's current price, which may come from the cache. A
// new price is kept in the catalogue and in localizedPrices, which Save stores and
// AttachGameController reads back. A null product gives "N/A".
std::string Purchaser::GetLocalizedPrice(CatalogProduct* product) {
    if (product == nullptr) {
        return "N/A";
    }
    const std::string id = product->ID();
    std::string price = product->price;
    if (purchaserCore.IsInitialized()) {
        const std::string localized = purchaserCore.GetLocalizedPrice(id);
        // An empty answer keeps the cached or default price rather than blanking the button.
        if (!localized.empty()) {
            price = localized;
            localizedPrices[id] = localized;
        }
    }
    if (price != product->price) {
        DevLog::Log(this, "[Purchaser] " + id + " Localized price: " + price);
        product->price = price;
    }
    return price;
}

void Purchaser::UpdateCatalogPrices(const SerializableDictionary<std::string, std::string>& prices) {
    for (const auto& [key, price] : prices) {
        // A cached id that the catalogue no longer knows is skipped.
        if (CatalogProduct* product = IAP_Catalog::GetProduct(IAP_Catalog::GetStoreID(key))) {
            product->price = price;
        }
    }
}

// No value when the core does not know the product or it carries no definition.
std::optional<std::string> Purchaser::GetStoreSpecificID(const std::string& id) const {
    const platform::StoreProduct* product = purchaserCore.GetProductByID(id);
    if (product == nullptr || !product->definition) {
        return std::nullopt;
    }
    return product->definition->storeSpecificId;
}

// Looks the product up by its enumerator's name, so those names double as product ids; renaming an
// enumerator would break the lookup.
const platform::StoreProduct* Purchaser::GetProductByID(IAP_ProductID id) const {
    return purchaserCore.GetProductByID(EnumNameOrNumber(id));
}

const platform::StoreProduct* Purchaser::GetProductByStoreID(const std::string& storeID) const {
    return purchaserCore.GetProductByStoreID(storeID);
}

// Counts the consumables logged by LogBoughtConsumable; 0 when there is no store or nothing was
// bought.
int Purchaser::IAPCounter() const {
    const ISaveController* store = SaveGame();
    return store != nullptr ? store->GetInt(SAVE_ConsumableCount, 0) : 0;
}

PremiumCurrencyController* Purchaser::Premium() const {
    const vyr::IGameController* gc = GameController();
    return gc != nullptr ? gc->premium.get() : nullptr;
}

MediumCurrencyController* Purchaser::Medium() const {
    const vyr::IGameController* gc = GameController();
    return gc != nullptr ? gc->mediumCurrency.get() : nullptr;
}

bool Purchaser::IsWaitingForIAP() const {
    return waitForIAP && waitForIAP->gameObject().activeSelf();
}

// Puts the purchaser's state into the store without forcing a write to disk.
void Purchaser::Save() {
    ISaveController* store = SaveGame();
    if (store == nullptr) {
        return;
    }
    store->SetObject(SAVE_LocalizedPrices, localizedPrices);
    // Empty stats are dropped from memory and their key is deleted, so they do not come back at
    // the next start.
    if (!iapEventStats || iapEventStats->IsEmpty()) {
        iapEventStats.reset();
        store->DeleteKey(SAVE_EventStats);
    } else if (iapEventStats->save_dirty) {
        store->SetObject(SAVE_EventStats, *iapEventStats);
    }
    purchaserCore.SavePlatformData();
}

// Creates the stats on first use. Do not keep the reference across Save, which may reset the
// optional it points into.
Purchaser::IAPEventStats& Purchaser::ConsumableEventStatsHandler() {
    if (!iapEventStats) {
        iapEventStats.emplace();
        iapEventStats->save_dirty = true;
    }
    return *iapEventStats;
}

// The comparison is strict: at exactly the deadline the timer is still running.
bool Purchaser::IsRetrieveTimerDone() const {
    return popRetrievedDialog.Ticks() < IGameController::CurrentTime().Ticks();
}

// Clears the sums along with the deadline, so the next retrieved purchase starts counting from
// zero.
void Purchaser::ResetRetrieval() {
    retrievedAmounts.reset();
    retrievedStarter = false;
    popRetrievedDialog = DateTime();
}

} // namespace vyr
