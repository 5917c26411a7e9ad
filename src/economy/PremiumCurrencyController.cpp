/*
 * Keeps the player's gem balance and what is timed around it: daily gems, delayed gains, the gift
 * box and the daily deals. It works on one saved record, state_, which Load fills; until then
 * gains and spends have no effect. A change of the balance is followed by
 * OnPremiumCurrencyAltered, which tidies it, refreshes the cached text and marks the record
 * changed, and Save writes only a changed record. Delayed gains wait in pendingGains_ until their
 * coroutine or GainPendingNow pays them. Timers are saved as start times, with the end worked out
 * from the settings.
 */
#include "economy/PremiumCurrencyController.h"

#include "economy/AddCardCurrencyResult.h"
#include "economy/IDailyDealShopSection.h"
#include "economy/MediumCurrencyController.h"
#include "economy/UI_Shop.h"
#include "game/GameSettings.h"
#include "game/IAPSettings.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/LootBoxType.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/RandomExtensions.h"
#include "services/Analytics.h"
#include "services/IAdController.h"
#include "services/RemoteController.h"
#include "services/TimeFormatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace vyr {

// The balance exists in two forms: the BigValue the game works with, and this mantissa and
// exponent pair. The pair is stale between saves, so this has to run right before the record is
// written, as Save does.
void PremiumCurrencyController::PremiumCurrencyState::StoreBalance() {
    PremiumValue = premiumCurrencyCurrent.CoreValue();
    PremiumExponent = premiumCurrencyCurrent.CoreExponent();
}

void PremiumCurrencyController::PremiumCurrencyState::ReadBalance() {
    premiumCurrencyCurrent = BigValue();
    premiumCurrencyCurrent.Value(PremiumValue);
    premiumCurrencyCurrent.SetCoreExponent(PremiumExponent);
}

// Reads the record or, when the save has none, builds one from the old preferences. The balance is
// made safe before its text is refreshed, and the gift time is computed last because it counts
// from a field of the record. OnPremiumCurrencyAltered sets isDirty again, so the first Save after
// a load writes even if nothing else happened.
void PremiumCurrencyController::Load() {
    levels.reset();
    state_ = SaveGame().GetObject<PremiumCurrencyState>(SAVE_PremiumCurrency);
    if (state_) {
        state_->ReadBalance();
        state_->isDirty = false;
    } else {
        state_.emplace();
        ConvertOldPreferences();
    }
    ReadLegacyLevels();
    state_->premiumCurrencyCurrent.MakeSafe();
    OnPremiumCurrencyAltered();
    if (gameController) {
        gameController->OnPremiumCurrencyChange();
    }
    UpdateDailyDealUI(false);
    CalculateNextGiftTime();
}

void PremiumCurrencyController::ConvertOldPreferences() {
    const ISaveController& preferences = Preferences();
    BigValue& balance = state_->premiumCurrencyCurrent;
    balance = BigValue();
    // Stored as they were written, without normalising; the load makes them safe.
    if (const std::string value = preferences.GetString(SAVE_OldPremiumValue, ""); !value.empty()) {
        balance.SetCoreValue(ReadOldMantissa(value));
    }
    if (const std::string exponent = preferences.GetString(SAVE_OldPremiumExponent, ""); !exponent.empty()) {
        balance.SetCoreExponent(ReadOldExponent(exponent));
    }
    OnPremiumCurrencyAltered();
    const DateTime now = IGameController::CurrentTime();
    if (preferences.HasKey(SAVE_OldLastDailyReward)) {
        state_->lastDailyReward = preferences.ReadTimestamp(SAVE_OldLastDailyReward, now);
    }
    // A new player waits one interval for the first gift box, while the daily gems are due at once.
    state_->lastGiftLootboxReceived = preferences.ReadTimestamp(SAVE_OldLastGiftLootbox, now);
    state_->isDirty = true;
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole text as a number of type T (a leading '+' allowed), or none.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading '+', so one is removed here: "+5" gives 5, while "+-5" keeps its
    // plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the text: "12x" stops at the x and gives none, as do an empty text
    // and a value outside the range of T.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

double PremiumCurrencyController::ReadOldMantissa(const std::string& text) const {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan" as doubles, so the value still has to be finite to
    // serve as a mantissa.
    if (value && std::isfinite(*value)) {
        return *value;
    }
    DevLog::LogWarning(this, std::string("[PremiumCurrencyController] ") + SAVE_OldPremiumValue +
                                 " is not a number, read as 0: " + text);
    return 0.0;
}

std::int64_t PremiumCurrencyController::ReadOldExponent(const std::string& text) const {
    // A big number's exponent is never negative.
    const std::optional<std::int64_t> value = ParseWhole<std::int64_t>(text);
    if (value && *value >= 0) {
        return *value;
    }
    DevLog::LogWarning(this, std::string("[PremiumCurrencyController] ") + SAVE_OldPremiumExponent +
                                 " is not a number, read as 0: " + text);
    return 0;
}

// A copy of the levels in the save game wins over one in the preferences. They stay in memory only
// if ShouldReimburse accepts them.
void PremiumCurrencyController::ReadLegacyLevels() {
    levels = SaveGame().GetObject<PremiumShopLevels>(SAVE_PremiumLevels);
    if (!levels) {
        levels = Preferences().GetObject<PremiumShopLevels>(SAVE_PremiumLevels);
    }
    if (!ShouldReimburse()) {
        levels.reset();
    }
}

void PremiumCurrencyController::Save() {
    if (!state_) {
        DevLog::Log(this, "[PremiumCurrencyController] state is null, cannot save");
        return;
    }
    if (!state_->isDirty) {
        return;
    }
    state_->StoreBalance();
    // The mark is cleared only after a successful write, so after a failed one the next Save tries
    // again.
    if (SaveGame().TrySetObject(SAVE_PremiumCurrency, *state_)) {
        state_->isDirty = false;
    }
}

const PremiumShopData& PremiumCurrencyController::data() const {
    return GameSettings().premiumShop;
}

const IAPSettings& PremiumCurrencyController::iapSettings() const {
    return GameSettings().iapSettings();
}

const IAPPackData& PremiumCurrencyController::iapPackData() const {
    return iapSettings().packData;
}

void PremiumCurrencyController::CheckSource(const std::string& source) {
    if (source.size() > MaxSourceLength) {
        throw std::invalid_argument("Cannot log " + source + " it's too long");
    }
}

// Zero and negative amounts are dropped, so this cannot lower the balance. The source is checked
// first, so a throw leaves the balance untouched. The log gets the amount asked for, even where
// OnPremiumCurrencyAltered then cuts a fraction off the balance.
void PremiumCurrencyController::GainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                    const std::string& source, bool /*updateShopUI*/) {
    CheckSource(source);
    if (amount <= BigValue() || !state_) {
        return;
    }
    state_->premiumCurrencyCurrent.AddValue(amount);
    OnPremiumCurrencyAltered();
    if (gameController) {
        gameController->OnPremiumCurrencyGained(amount);
    }
    Analytics::LogGemSource(type, source, amount.ToFloat());
}

// Zero counts as affordable. A negative amount is refused, because subtracting it in
// SpendPremiumCurrency would add gems.
bool PremiumCurrencyController::CanAffordPremium(const BigValue& amount) const {
    return !(amount < BigValue()) && Balance() >= amount;
}

bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                     const std::string& sinkID) {
    if (!state_ || !CanAffordPremium(amount)) {
        return false;
    }
    state_->premiumCurrencyCurrent.SubtractValue(amount);
    OnPremiumCurrencyAltered();
    if (gameController) {
        gameController->OnPremiumCurrencyChange();
    }
    Analytics::LogGemSink(type, sinkID, amount.ToInt());
    return true;
}

// Has to follow each direct change of the balance, since premiumValueString_ is a copy that does
// not update itself. A balance at or below zero becomes plain zero. With exponent 0 the fraction
// is cut, so 5.7 becomes 5; with a larger exponent the mantissa's fraction is part of the amount
// and stays.
void PremiumCurrencyController::OnPremiumCurrencyAltered() {
    if (!state_) {
        return;
    }
    BigValue& balance = state_->premiumCurrencyCurrent;
    if (balance <= BigValue()) {
        balance = BigValue();
    } else if (balance.CoreExponent() == 0) {
        balance.Floor();
    }
    premiumValueString_ = balance.ValueString();
    state_->isDirty = true;
    if (gameController) {
        gameController->OnPremiumCurrencyChange();
    }
}

void PremiumCurrencyController::SetDirty() {
    if (state_) {
        state_->isDirty = true;
    }
}

// ---- daily gems

void PremiumCurrencyController::CheckDailyPremiumReward() {
    if (!state_) {
        return;
    }
    // Counts full spans of 24 hours since the last reward, not calendar dates. The integer
    // division gives 0 for 23 hours and 1 for 24; a last reward in the future gives zero or less
    // and so waits too.
    const std::int64_t since = IGameController::CurrentTime().Ticks() - state_->lastDailyReward.Ticks();
    if (since / DateTime::TicksPerDay < 1) {
        return;
    }
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    if (info == nullptr) {
        return;
    }
    if (UI_Shop* shop = info->shopUI(); shop != nullptr && shop->IsRequestedOrVisible()) {
        shop->Close();
    }
    info->PushDailyGemsReward();
}

// Pays without looking at the time, so the caller has to know that the reward is due. The next 24
// hours count from this moment, not from when the reward fell due.
void PremiumCurrencyController::ReceiveDailyPremiumReward() {
    if (!state_) {
        return;
    }
    GainPremiumCurrency(BigValue(static_cast<double>(GameSettings().premiumCurrencyDailyReward)),
                        ResourceItemType::Daily, DailySource, false);
    state_->lastDailyReward = IGameController::CurrentTime();
    SetDirty();
}

// ---- timed gains

bool PremiumCurrencyController::GemsLocked() const {
    return gameController && !gameController->CanUsePremium();
}

// The lock is checked when the boss falls, not when the wait ends, so a gain once queued is paid
// even if gems become locked meanwhile.
void PremiumCurrencyController::RewardBossDefeat(int bossLevel) {
    const RemoteController* remote = RemoteSettings();
    if (GemsLocked() || remote == nullptr) {
        return;
    }
    GainLater(GameSettings::GetPremiumBossReward(*remote, bossLevel), ResourceItemType::Loot, BossSource,
              delayBossReward);
}

void PremiumCurrencyController::DelayGainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                         const std::string& source) {
    // Thrown here rather than when paid, where it would stop whatever pays the waiting gains.
    CheckSource(source);
    if (GemsLocked()) {
        return;
    }
    GainLater(amount, type, source, delayGainPremiumCurrency);
}

// The gain is parked in pendingGains_ and the coroutine gets only its id. Whichever removes the
// entry first, the coroutine or GainPendingNow, pays it, so it is paid once.
void PremiumCurrencyController::GainLater(const BigValue& amount, ResourceItemType type,
                                          const std::string& source, float delay) {
    const std::uint64_t id = nextPendingGain_++;
    pendingGains_.emplace(id, PendingGain{amount, type, source});
    StartCoroutine(PayPendingGain(id, delay));
}

engine::Routine PremiumCurrencyController::PayPendingGain(std::uint64_t id, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Already paid when the game left or paused meanwhile.
    const auto found = pendingGains_.find(id);
    if (found == pendingGains_.end()) {
        co_return;
    }
    // Taken out and erased before paying: GainPremiumCurrency calls into the game, and a
    // GainPendingNow reached from there would otherwise find the same entry and pay it again.
    const PendingGain gain = std::move(found->second);
    pendingGains_.erase(found);
    GainPremiumCurrency(gain.amount, gain.type, gain.source, false);
}

// Takes the first entry afresh on each pass instead of iterating, so entries added or removed
// while paying do not upset the loop.
void PremiumCurrencyController::GainPendingNow() {
    while (!pendingGains_.empty()) {
        const PendingGain gain = std::move(pendingGains_.begin()->second);
        pendingGains_.erase(pendingGains_.begin());
        GainPremiumCurrency(gain.amount, gain.type, gain.source, false);
    }
}

// ---- the gift box

void PremiumCurrencyController::CalculateNextGiftTime() {
    if (!state_) {
        nextGiftTime_ = DateTime();
        return;
    }
    const MinMaxInt& interval = GameSettings().intervalTimerGift;
    const IPlayerController* player = gameController ? gameController->playerController.context() : nullptr;
    const float opened = player != nullptr ? static_cast<float>(player->GiftBoxedOpened()) : 0.0f;
    // Without a positive minimum the ratio is unbounded and the interval stays at its minimum.
    const float ratio = interval.min > 0 ? static_cast<float>(interval.max) / static_cast<float>(interval.min)
                                         : std::numeric_limits<float>::infinity();
    // The wait grows with the gift boxes opened until it reaches the maximum. With min 10 and max
    // 40 the ratio is 4: no box gives t = 0 and 10 minutes, two give 2 / 4 = 0.5 and 25 minutes,
    // four or more give 1 and 40 minutes.
    const float t = std::isinf(ratio) || ratio <= 0.0f ? 0.0f : std::min(opened, ratio) / ratio;
    nextGiftTime_ = state_->lastGiftLootboxReceived.AddSecondsClamped(60.0 * interval.Lerp(t));
}

bool PremiumCurrencyController::CanReceiveGiftLootbox() const {
    return state_ && IGameController::CurrentTime().Ticks() > nextGiftTime_.Ticks();
}

bool PremiumCurrencyController::CanRVforGiftLootbox() const {
    static constexpr std::array noVideo{CohortType::NoLootboxRV};
    if (!state_ || !state_->canRVGift || (gameController && gameController->IsCohort(noVideo))) {
        return false;
    }
    // With no ad controller there is no ad to wait for, so the flag and the cohort alone decide.
    const IAdController* ads = gameController ? AdController() : nullptr;
    return ads == nullptr || !ads->IsWaitingForAd();
}

GiftLootboxState PremiumCurrencyController::GetGiftLootboxState() const {
    if (CanReceiveGiftLootbox()) {
        return GiftLootboxState::Free;
    }
    return CanRVforGiftLootbox() ? GiftLootboxState::RV : GiftLootboxState::Unavailable;
}

bool PremiumCurrencyController::ReceiveGiftLootbox() {
    if (!CanReceiveGiftLootbox() || !gameController || !gameController->playerController) {
        return false;
    }
    gameController->playerController->AddLootboxTimed(LootBoxType::Gift);
    // Must be set before CalculateNextGiftTime, which counts from it; in the other order the box
    // would still be due. Setting canRVGift then allows one extra box through ReceiveRVLootbox,
    // which clears the flag and leaves this timer alone.
    state_->lastGiftLootboxReceived = IGameController::CurrentTime();
    CalculateNextGiftTime();
    state_->canRVGift = true;
    state_->isDirty = true;
    Analytics::LogLootbox(LootBoxType::Gift, true);
    return true;
}

void PremiumCurrencyController::ReceiveRVLootbox() {
    if (!state_ || !state_->canRVGift) {
        return;
    }
    vyr::IGameController* controller = gameController.context();
    if (controller == nullptr || !controller->playerController) {
        return;
    }
    controller->playerController->AddLootbox(LootBoxType::Gift);
    state_->canRVGift = false;
    state_->isDirty = true;
}

std::string PremiumCurrencyController::GetGiftCountdownTime() const {
    return TimeFormatter::ToCountdown(TimeUntil(nextGiftTime_), false);
}

// ---- daily deals

TimeSpan PremiumCurrencyController::GetDailyDealDuration() const {
    // The setting is in hours, so 8 becomes 28800 seconds. A negative setting counts as 0, which
    // keeps the end from falling before the start.
    const double hours = static_cast<double>(GameSettings().iapSettings().dailyDealSettings.refreshTime);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(std::max(0.0, hours * 3600.0)));
}

DateTime PremiumCurrencyController::GetDailyDealEndTime() const {
    const DateTime start = state_ ? state_->dailyDealStartTimestamp : DateTime();
    return start.AddTicksClamped(GetDailyDealDuration().count());
}

TimeSpan PremiumCurrencyController::TimeUntil(DateTime then) const {
    return TimeSpan(then.Ticks() - IGameController::CurrentTime().Ticks());
}

void PremiumCurrencyController::UpdateDailyDeal() {
    if (!state_) {
        return;
    }
    // Once a frame: the period is read once for both the end and the check.
    const TimeSpan period = GetDailyDealDuration();
    const TimeSpan left = TimeUntil(state_->dailyDealStartTimestamp.AddTicksClamped(period.count()));
    // More time left than a whole period means the start lies in the future, for example after the
    // clock was set back. With a period of 24 hours and a start 3 hours ahead, 27 hours are left,
    // so the start moves to now. The deals themselves stay, because left is still positive below.
    if (left > period) {
        DevLog::LogWarning(this, "Daily deal end time is too large, correcting end time.");
        state_->dailyDealStartTimestamp = IGameController::CurrentTime();
        state_->isDirty = true;
    }
    if (left <= TimeSpan::zero()) {
        GenerateNewDailyDeal();
    }
}

void PremiumCurrencyController::GenerateNewDailyDeal() {
    // Without a card controller the start time is not moved, so UpdateDailyDeal comes back here on
    // its next call.
    if (!state_ || !gameController || !gameController->cardController) {
        return;
    }
    const DailyDealSettings& settings = GameSettings().iapSettings().dailyDealSettings;
    if (settings.offers.empty()) {
        // Tried again one period later rather than every tick.
        DevLog::LogError(this, "No daily deal offers to draw from");
        state_->dailyDealStartTimestamp = IGameController::CurrentTime();
        state_->isDirty = true;
        return;
    }
    const DailyDealOffer& offer = RandomExtensions::GetRandom(settings.offers);
    gameController->cardController.context()->SetFallbackCards(CardID::C_Money, CardID::C_Money,
                                                               CardID::C_Money);
    const std::array slots{offer.card1, offer.card2, offer.card3};
    std::vector<CardDropper::CardDropResult> drops = CardDropper::DropCards(
        *gameController, slots, settings.dropCounts, settings.dropTable, settings.ignoreCards);
    std::vector<DailyDealInfo> deals;
    deals.reserve(drops.size());
    for (CardDropper::CardDropResult& drop : drops) {
        DailyDealInfo& deal = deals.emplace_back();
        // The price needs the card's id, so it is read before the drop is moved into the deal.
        deal.price = GetDailyDealPrice(ICardController::GetRarity(drop.dropResult.id));
        deal.card = std::move(drop);
    }
    // The whole list is replaced: deals not bought are gone, and pointers handed out earlier by
    // GetDailyDeal become invalid.
    state_->dailyDealInfo = std::move(deals);
    state_->seenNewDailyDeal = false;
    state_->dailyDealStartTimestamp = IGameController::CurrentTime();
    ++state_->dailyDealRefreshCounter;
    state_->isDirty = true;
    UpdateDailyDealUI(true);
}

int PremiumCurrencyController::GetDailyDealPrice(CardRarity rarity) const {
    const DailyDealPrices& prices = GameSettings().iapSettings().dailyDealSettings.prices;
    switch (rarity) {
    case CardRarity::Common:
        return prices.common;
    case CardRarity::Rare:
        return prices.rare;
    case CardRarity::Epic:
        return prices.epic;
    case CardRarity::Legendary:
        return prices.legendary;
    default:
        return -1;
    }
}

const PremiumCurrencyController::DailyDealInfo* PremiumCurrencyController::GetDailyDeal(int index) const {
    if (!state_ || index < 0 || static_cast<std::size_t>(index) >= state_->dailyDealInfo.size()) {
        return nullptr;
    }
    return &state_->dailyDealInfo[static_cast<std::size_t>(index)];
}

// Deals are paid in the medium currency, not in gems. Payment comes first; a refusal, or no medium
// currency controller, gives CantAfford and leaves the deal open. Only after payment are the cards
// added and the deal marked as purchased.
DailyDealPurchaseResult PremiumCurrencyController::TryPurchaseDailyDeal(int index) {
    const DailyDealInfo* found = GetDailyDeal(index);
    if (found == nullptr || !found->card) {
        DevLog::LogError(this, "No daily deal at index {0}", index);
        return DailyDealPurchaseResult::Unavailable;
    }
    DailyDealInfo& deal = state_->dailyDealInfo[static_cast<std::size_t>(index)];
    if (deal.purchased) {
        return DailyDealPurchaseResult::Unavailable;
    }
    const DropResult& drop = deal.card->dropResult;
    // Every attempt on a deal not yet bought is counted, also one that cannot be paid.
    const std::string counter = "Daily_Deal_" + EnumNameOrNumber(ICardController::GetCardRarity(drop.id));
    SaveGame().IncrementCounter(counter, 0);
    MediumCurrencyController* medium = gameController ? gameController->mediumCurrency.get() : nullptr;
    if (medium == nullptr ||
        !medium->SpendCurrency(BigValue(deal.price), MediumCurrencySink::DailyDeal, counter)) {
        return DailyDealPurchaseResult::CantAfford;
    }
    // One entry per card: an amount of 3 gives three copies of the drop. The clamp keeps a
    // negative amount from becoming a huge size in the unsigned conversion.
    const std::vector<DropResult> copies(static_cast<std::size_t>(std::max(0, deal.card->amount)), drop);
    gameController->cardController.context()->AddCards(copies);
    deal.purchased = true;
    state_->isDirty = true;
    UpdateDailyDealUI(false);
    return DailyDealPurchaseResult::Success;
}

void PremiumCurrencyController::UpdateDailyDealUI(bool newDailyDeal) {
    if (!state_ || state_->dailyDealInfo.empty() || !gameController || !gameController->infoBox) {
        return;
    }
    UI_Shop* shop = gameController->infoBox->shopUI();
    // While the shop is not visible nothing is marked as seen, so new deals still count as new
    // when it is next updated on screen.
    if (shop == nullptr || !shop->IsVisible()) {
        return;
    }
    // Done before the section is updated, so a count of 1 reaches it only up to stage 1; later it
    // gets 2 instead.
    if (state_->dailyDealRefreshCounter == 1 && gameController->CurrentNormalStageNumber() > 1) {
        state_->dailyDealRefreshCounter = 2;
        state_->isDirty = true;
    }
    if (IDailyDealShopSection* section = shop->shopSectionDailyDeal.context()) {
        section->UpdateDailyDeals(state_->dailyDealInfo, !state_->seenNewDailyDeal, newDailyDeal,
                                  state_->dailyDealRefreshCounter);
    }
    if (!state_->seenNewDailyDeal) {
        state_->seenNewDailyDeal = true;
        state_->isDirty = true;
    }
}

std::string PremiumCurrencyController::GetDailyDealCountdownTime() const {
    return TimeFormatter::ToCountdown(TimeUntil(GetDailyDealEndTime()), false);
}

std::string PremiumCurrencyController::GetDailyDealCountdownTimeCompact() const {
    return TimeFormatter::Format(TimeUntil(GetDailyDealEndTime()), false);
}

// Both stores lose their copy of the levels, because ReadLegacyLevels looks in each and one left
// behind would be found on the next load. A zero amount leaves the record unmarked in
// GainPremiumCurrency, which is why it is marked here before Save.
void PremiumCurrencyController::FinalizeReimbursement(const BigValue& amount) {
    GainPremiumCurrency(amount, ResourceItemType::Loot, "Reimburse", true);
    levels.reset();
    // The gems and the removal of the levels reach the device in one write, so a reimbursement is
    // paid exactly once.
    SetDirty();
    Save();
    SaveGame().DeleteKey(SAVE_PremiumLevels);
    Preferences().DeleteKey(SAVE_PremiumLevels);
    SaveGame().Save();
    Preferences().Save();
}

} // namespace vyr
