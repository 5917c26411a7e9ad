#pragma once

#include "app/GameBehaviour.h"
#include "cards/CardDropper.h"
#include "cards/CardRarity.h"
#include "economy/DailyDealPurchaseResult.h"
#include "economy/GiftLootboxState.h"
#include "economy/ResourceItemType.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"
#include "lib/TimeSpanSerializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct PremiumShopData;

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
class PremiumCurrencyController : public GameBehaviour {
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

    // Legacy levels read from an old save; none once reimbursed.
    std::optional<PremiumShopLevels> levels;

    // Reads the record (a new one with the legacy levels when absent) and makes the balance safe; then
    // the deals go to an open shop and the next gift time is computed.
    void Load();
    // Writes the record when it changed.
    void Save();
    // The daily gem reward comes with the gem shop's own code.
    void CheckDailyPremiumReward() {}
    // Every tick: expired deals are replaced.
    void HandleUpdate() override { UpdateDailyDeal(); }
    // The settings' legacy premium-shop prices.
    const PremiumShopData& data() const;

    // Adds gems and marks the record for saving; the gain report joins the gem shop's analytics.
    void GainPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& source,
                             bool updateShopUI);
    // False for a negative amount; otherwise whether the balance covers it.
    bool CanAffordPremium(const BigValue& amount) const;
    // Spends when affordable and marks the record for saving; false and nothing changed otherwise. The
    // spend report joins the gem shop's analytics.
    bool SpendPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& sinkID);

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
    bool ReceiveGiftLootbox();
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

    // The gem reward of a defeated boss for the invasion number.
    void RewardBossDefeat(int bossLevel);
    // Pays the legacy levels back as loot ("Reimburse"), drops them and writes the record and the save.
    void FinalizeReimbursement(const BigValue& amount);
    const std::string& PremiumValueString() const { return premiumValueString_; }
    const BigValue& Balance() const { return state_ ? state_->premiumCurrencyCurrent : zero_; }
    bool ShouldReimburse() const { return levels && levels->AnyAboveZero(); }
    const std::optional<PremiumCurrencyState>& State() const { return state_; }

protected:
    void OnInitialize() override {}

private:
    void RefreshDisplay();
    TimeSpan TimeUntil(DateTime then) const;

    std::optional<PremiumCurrencyState> state_;
    std::string premiumValueString_;
    DateTime nextGiftTime_;
    BigValue zero_;
};

} // namespace vyr
