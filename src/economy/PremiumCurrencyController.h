#pragma once

#include "economy/DailyDealPurchaseResult.h"
#include "economy/GiftLootboxState.h"
#include "engine/Routine.h"
#include "game/CardDropper.h"
#include "game/CardRarity.h"
#include "game/GameBehaviour.h"
#include "game/IPremiumCurrencyController.h"
#include "game/ResourceItemType.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"
#include "lib/TimeSpanSerializable.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct PremiumShopData;
struct IAPSettings;
struct IAPPackData;

// The legacy premium-upgrade levels of old saves ("premium_levels_"), kept until they are reimbursed.
struct PremiumShopLevels {
    static constexpr const char* RecordName = "PremiumShopLevels";
    int currencyHard = 0;
    int currencySoft = 0;
    int towerSpeed = 0;
    int towerStrength = 0;
    int worthEnemy = 0;
    int worthBoss = 0;

    template <class V>
    void Visit(V& v) {
        v("currencyHard", currencyHard);
        v("currencySoft", currencySoft);
        v("towerSpeed", towerSpeed);
        v("towerStrength", towerStrength);
        v("worthEnemy", worthEnemy);
        v("worthBoss", worthBoss);
    }
    bool AnyAboveZero() const {
        return currencyHard > 0 || currencySoft > 0 || towerSpeed > 0 || towerStrength > 0 ||
               worthEnemy > 0 || worthBoss > 0;
    }
};

// The gem balance and what is timed around gems, saved as "PremiumCurrency".
class PremiumCurrencyController : public GameBehaviour, public IPremiumCurrencyController {
public:
    using TimeSpan = TimeSpanSerializable::Duration;

    // One offered daily deal.
    struct DailyDealInfo {
        static constexpr const char* RecordName = "DailyDealInfo";
        std::optional<CardDropper::CardDropResult> card;
        // In medium currency.
        int price = 0;
        bool purchased = false;

        template <class V>
        void Visit(V& v) {
            v("card", card);
            v("price", price);
            v("purchased", purchased);
        }
    };

    struct PremiumCurrencyState {
        static constexpr const char* RecordName = "PremiumCurrencyState";

        BigValue premiumCurrencyCurrent; // stored as PremiumValue and PremiumExponent
        DateTime lastDailyReward;
        DateTime lastGiftLootboxReceived;
        bool canRVGift = false;
        DateTime starterPackOfferStarted;
        bool shownStarterPack = false;
        int dailyDealRefreshCounter = 0;
        DateTime dailyDealStartTimestamp;
        bool seenNewDailyDeal = false;
        std::vector<DailyDealInfo> dailyDealInfo;
        bool isDirty = true; // not saved
        double PremiumValue = 0.0;
        std::int64_t PremiumExponent = 0;

        template <class V>
        void Visit(V& v) {
            v("lastDailyReward", lastDailyReward);
            v("lastGiftLootboxReceived", lastGiftLootboxReceived);
            v("canRVGift", canRVGift);
            v("starterPackOfferStarted", starterPackOfferStarted);
            v("shownStarterPack", shownStarterPack);
            v("dailyDealRefreshCounter", dailyDealRefreshCounter);
            v("dailyDealStartTimestamp", dailyDealStartTimestamp);
            v("seenNewDailyDeal", seenNewDailyDeal);
            v("dailyDealInfo", dailyDealInfo);
            v("PremiumValue", PremiumValue);
            v("PremiumExponent", PremiumExponent);
        }

        // The stored pair from the balance, before writing.
        void StoreBalance();
        // The balance from the stored pair (mantissa through the normalising setter, then the exponent).
        void ReadBalance();
    };

    static constexpr const char* SAVE_PremiumCurrency = "PremiumCurrency";
    static constexpr const char* SAVE_PremiumLevels = "premium_levels_";
    // What older versions kept in the preferences, converted once into a new record.
    static constexpr const char* SAVE_OldPremiumValue = "PlayerPremiumCurrencyValue";
    static constexpr const char* SAVE_OldPremiumExponent = "PlayerPremiumCurrencyExponent";
    static constexpr const char* SAVE_OldLastDailyReward = "lastDailyReward";
    static constexpr const char* SAVE_OldLastGiftLootbox = "lastGiftLootboxReceived";
    // A gain's source text is reported to analytics and may not be longer.
    static constexpr std::size_t MaxSourceLength = 16;
    static constexpr const char* DailySource = "Daily";
    static constexpr const char* BossSource = "Boss";

    // Legacy levels waiting to be reimbursed; none once paid.
    std::optional<PremiumShopLevels> levels;
    // Seconds before a defeated boss's gems are paid.
    float delayBossReward = 0.5f;
    // Seconds before a delayed gain is paid.
    float delayGainPremiumCurrency = 0.5f;

    // Reads the record (a new one from the old preference values when absent) and the legacy levels
    // (while their key exists, so an unpaid reimbursement survives a restart), makes the balance safe,
    // refreshes the display, the deals of an open shop and the next gift time.
    void Load();
    // Writes the record when it changed.
    void Save() override;
    // A whole day after the last daily reward (at once for a new player, never while the clock reads
    // earlier): the shop closes and the daily gems popup is asked for.
    void CheckDailyPremiumReward();
    // The settings' daily gems; the next one is due a day from now.
    void ReceiveDailyPremiumReward() override;
    // Every tick: expired deals are replaced.
    void HandleUpdate() override { UpdateDailyDeal(); }
    // The settings' legacy premium-shop prices.
    const PremiumShopData& data() const;
    // The settings' purchase settings and the gems of each gem pack.
    const IAPSettings& iapSettings() const;
    const IAPPackData& iapPackData() const;

    // A source longer than 16 characters throws before anything changes; amounts of 0 or less are
    // ignored. Otherwise the balance grows, the gain is announced and reported.
    void GainPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& source,
                             bool updateShopUI) override;
    // False for a negative amount; otherwise whether the balance covers it.
    bool CanAffordPremium(const BigValue& amount) const;
    // Spends when affordable, announces and reports it; false and nothing changed otherwise.
    bool SpendPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& sinkID);
    // After every change and at load: not below 0, whole while the exponent is 0; refreshes the text,
    // marks the record for saving and tells the game controller.
    void OnPremiumCurrencyAltered();
    void SetDirty();

    // ---- the gift box
    // The interval after the last timed gift grows from the settings' minimum to their maximum over the
    // first max/min gift boxes opened.
    void CalculateNextGiftTime();
    DateTime NextGiftTime() const { return nextGiftTime_; }
    // The timed gift box is due.
    bool CanReceiveGiftLootbox() const;
    // One box may be had for a rewarded video (never in the cohort without that video).
    bool CanRVforGiftLootbox() const;
    bool CanReceiveFreeLootbox() const { return CanRVforGiftLootbox() || CanReceiveGiftLootbox(); }
    GiftLootboxState GetGiftLootboxState() const;
    // When due: queues the timed gift box and allows one more for a rewarded video.
    bool ReceiveGiftLootbox() override;
    // While the advertisement gift is available: one Gift lootbox for the player, and the gift is used.
    void ReceiveRVLootbox();
    // Time left until the timed gift box, never below zero.
    std::string GetGiftCountdownTime() const;

    // ---- daily deals
    // A start in the future is corrected to now; a set that ran out is replaced.
    void UpdateDailyDeal();
    TimeSpan GetDailyDealDuration() const;
    // The current daily deal's start plus the settings' refresh time.
    DateTime GetDailyDealEndTime() const;
    // Draws one of the settings' offers and prices its three cards.
    void GenerateNewDailyDeal();
    // -1 for anything but the four card rarities.
    int GetDailyDealPrice(CardRarity rarity) const;
    // None for an index outside the current set.
    const DailyDealInfo* GetDailyDeal(int index) const;
    // Counts the attempt per rarity, spends the medium currency and adds the copies.
    DailyDealPurchaseResult TryPurchaseDailyDeal(int index);
    // Hands the deals to the shop's section while the shop shows; the first showing marks them seen.
    void UpdateDailyDealUI(bool newDailyDeal);
    std::string GetDailyDealCountdownTime() const;
    std::string GetDailyDealCountdownTimeCompact() const;

    // The remote boss reward for the invasion number, paid after delayBossReward; nothing on the first
    // stage before its free gems are unlocked.
    void RewardBossDefeat(int bossLevel);
    // Gains after delayGainPremiumCurrency, under the same first-stage condition. A source that is too
    // long throws at once.
    void DelayGainPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& source);
    // Pays every waiting boss reward and delayed gain at once (the game is leaving or pausing).
    void GainPendingNow();
    bool HasPendingGains() const { return !pendingGains_.empty(); }
    // Pays the legacy levels back as loot ("Reimburse") and drops them from memory and from both stores,
    // in the same write as the gems.
    void FinalizeReimbursement(const BigValue& amount);
    const std::string& PremiumValueString() const override { return premiumValueString_; }
    const BigValue& Balance() const override { return state_ ? state_->premiumCurrencyCurrent : zero_; }
    bool ShouldReimburse() const { return levels && levels->AnyAboveZero(); }
    const std::optional<PremiumCurrencyState>& State() const { return state_; }

protected:
    void OnInitialize() override {}

private:
    struct PendingGain {
        BigValue amount;
        ResourceItemType type = ResourceItemType::Loot;
        std::string source;
    };

    // Analytics takes no longer source; throws "Cannot log <source> it's too long".
    static void CheckSource(const std::string& source);
    void ConvertOldPreferences();
    void ReadLegacyLevels();
    // The value of an old preference text, 0 (with a warning) when it is not one.
    double ReadOldMantissa(const std::string& text) const;
    std::int64_t ReadOldExponent(const std::string& text) const;
    // On the first stage, gems come only once its tutorial has unlocked them.
    bool GemsLocked() const;
    void GainLater(const BigValue& amount, ResourceItemType type, const std::string& source, float delay);
    engine::Routine PayPendingGain(std::uint64_t id, float delay);
    TimeSpan TimeUntil(DateTime then) const;

    std::optional<PremiumCurrencyState> state_;
    std::map<std::uint64_t, PendingGain> pendingGains_;
    std::uint64_t nextPendingGain_ = 0;
    std::string premiumValueString_;
    DateTime nextGiftTime_;
    BigValue zero_;
};

} // namespace vyr
