/*
 * Loads the game settings from the content file and answers questions about balance, rewards and
 * card costs. LoadFromContent replaces the data only after ReadContent has parsed and checked it,
 * and Init must follow to put the control balance in force. Until then, the methods that go
 * through Used throw. Bonus pickup values take another path: they come from the remote settings
 * when these are present and from built-in defaults otherwise. Lookups return pointers that can be
 * null, so callers have to test them.
 */
#include "app/GameSettings.h"

#include "app/SettingsFile.h"
#include "app/SettingsLoadError.h"
#include "cards/CardSetup.h"
#include "lib/DevLog.h"
#include "lib/FindFirst.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vyr {

namespace {

// The block values a new remote settings record holds.
const BonusPickupBalance& DefaultBalance() {
    // Created on the first call and kept until the program ends, so a reference to it can be
    // handed out freely.
    static const BonusPickupBalance balance;
    return balance;
}

const BonusPickupSettings& DefaultBonusPickup() {
    static const BonusPickupSettings settings;
    return settings;
}

} // namespace

namespace {

// A running boost offers step extensions + 1, up to the most extensions it can take: every ladder needs
// that step, and never fewer than four.
void CheckLadder(const std::vector<float>& ladder, const std::string& field, int countMaximumExtensionBonus) {
    // With at most 5 extensions a ladder needs 6 steps. With 2 the sum is only 3, so the minimum
    // of 4 applies.
    const int needed = std::max(4, countMaximumExtensionBonus + 1);
    // A file that gives no ladder at all keeps the empty default (partial settings files).
    if (!ladder.empty() && static_cast<int>(ladder.size()) < needed) {
        throw SettingsLoadError(GameSettings::ContentFile,
                                "field '" + field + "': " + std::to_string(ladder.size()) +
                                    " steps, at least " + std::to_string(needed) +
                                    " needed (max(4, countMaximumExtensionBonus " +
                                    std::to_string(countMaximumExtensionBonus) + " + 1))");
    }
}

// Both sets are checked, although Init later overwrites boostTimersUsed with boostTimersA. The
// name is passed along so that the error points to the exact field.
void CheckLadders(const AdSettings& ads) {
    auto check = [&ads](const BoosterSettings& ladders, const std::string& name) {
        CheckLadder(ladders.lengthBonusMoney, "adSettings." + name + ".lengthBonusMoney",
                    ads.countMaximumExtensionBonus);
        CheckLadder(ladders.lengthBonusTowerSpeed, "adSettings." + name + ".lengthBonusTowerSpeed",
                    ads.countMaximumExtensionBonus);
    };
    check(ads.boostTimersA, "boostTimersA");
    check(ads.boostTimersUsed, "boostTimersUsed");
}

// A track pays through the game controller, which pays nothing for the medium currency: such a track
// would celebrate a reward it never pays. A goal below one video would pay on every video.
void CheckTrack(const AdSettings::AdReward& track, const std::string& field) {
    if (track.CurrencyType == CurrencyType::Medium) {
        throw SettingsLoadError(GameSettings::ContentFile,
                                "field '" + field + ".CurrencyType': 'Medium' is not paid by a reward track");
    }
    if (track.rvsNeeded < 1) {
        throw SettingsLoadError(GameSettings::ContentFile,
                                "field '" + field + ".rvsNeeded': " + std::to_string(track.rvsNeeded) +
                                    ", at least 1 video needed");
    }
}

void CheckTracks(const AdSettings& ads) {
    CheckTrack(ads.towerSpeedTrack, "adSettings.towerSpeedTrack");
    CheckTrack(ads.moneyTrack, "adSettings.moneyTrack");
}

} // namespace

// Returns data only when every check passes. Any fault is thrown as a SettingsLoadError that names
// the content file.
GameSettingsData GameSettings::ReadContent(const std::filesystem::path& contentFolder) {
    GameSettingsData data = SettingsFile::Read<GameSettingsData>(contentFolder, ContentFile);
    if (const std::optional<std::string> fault =
            data.tournamentsObj.settings.Fault("tournamentsObj.settings.")) {
        throw SettingsLoadError(ContentFile, *fault);
    }
    CheckLadders(data.adSettings);
    CheckTracks(data.adSettings);
    return data;
}

void GameSettings::LoadFromContent(const std::filesystem::path& contentFolder) {
    // Read into a local first: if this throws, the settings in force stay untouched.
    GameSettingsData loaded = ReadContent(contentFolder);
    // Cleared so that it cannot go on pointing to a balance from before the load. Init has to
    // choose again before Used is called.
    gameBalanceUsed = nullptr;
    // The cast limits the assignment to the GameSettingsData part, so members declared by
    // GameSettings itself keep their values.
    static_cast<GameSettingsData&>(*this) = std::move(loaded);
}

// The control balance is chosen for every cohort; the type only appears in the warning. Without a
// control balance the pointer stays null and Used throws at the first query.
void GameSettings::Init(CohortType type) {
    gameBalanceUsed = gameBalanceControl ? &*gameBalanceControl : nullptr;
    if (gameBalanceUsed == nullptr) {
        DevLog::LogWarning(this, "[VYR][Balance] Cohort " + EnumNameOrNumber(type) +
                                     " is using a balance that is null, using control as fallback");
    } else {
        DevLog::Log(this, "[VYR][Balance] Using {0}", gameBalanceUsed->name);
    }
    // Code that reads boostTimersUsed, such as the boost limits at start-up, must therefore run
    // after Init.
    adSettings.boostTimersUsed = adSettings.boostTimersA;
}

const GameBalance& GameSettings::Used() const {
    if (gameBalanceUsed == nullptr) {
        throw std::logic_error(
            "[VYR][Balance] no game balance is in force (Init not run or no control balance)");
    }
    return *gameBalanceUsed;
}

// The source is asked for on each call, so remote settings that turn up later take effect without
// a reload. An unset callback and a null result both lead to the defaults.
const BonusPickupBalance& GameSettings::Balance() const {
    const IRemoteSettings* remote = remoteSettings_ ? remoteSettings_() : nullptr;
    return remote ? remote->BonusPickupBalance() : DefaultBalance();
}

int GameSettings::RouletteBagReward() const {
    const bool inCohort = cohort_ && cohort_() == CohortType::RouletteBag_2Levels;
    return inCohort ? Balance().rouletteBagRewardB : Balance().rouletteBagReward;
}

const BonusPickupSettings& GameSettings::BonusPickup() const {
    const IRemoteSettings* remote = remoteSettings_ ? remoteSettings_() : nullptr;
    return remote ? remote->BonusPickupSettings() : DefaultBonusPickup();
}

// Only whole waves are added. With a base of 10, an increase of 0.5 and a count of 5, floor(2.5)
// gives 12 waves, or 11 if clamp is set and the maximum is 11.
int GameSettings::GetInvasionWaveCount(int count, bool clamp) const {
    const GameBalance& balance = Used();
    const int waves = balance.invasionWaveCount +
                      static_cast<int>(std::floor(balance.invasionWaveIncrease * static_cast<float>(count)));
    return clamp ? std::min(waves, balance.invasionWaveMaximum) : waves;
}

// Uses the same stepwise growth, but the cap always applies: a base of 8 plus floor(1.5 * 3) is
// 12, which a maximum of 10 cuts to 10.
int GameSettings::GetEnemyWaveCount(int invasionCurrent) const {
    const GameBalance& balance = Used();
    const int enemies =
        balance.waveEnemyCount +
        static_cast<int>(std::floor(balance.invasionEnemyIncrease * static_cast<float>(invasionCurrent)));
    return std::min(enemies, balance.maximumWaveEnemyCount);
}

BigValue GameSettings::GetTotalExperienceNeeded(int level) const {
    return Used().GetTotalExperienceNeeded(level);
}

// Unusable remote values are replaced: a base below 1 becomes 10 and a factor that is not positive
// becomes 0, which leaves one step. With a base of 20, a factor of 0.5 and boss level 3,
// floor(2.5) is 2 and the reward is 40.
BigValue GameSettings::GetPremiumBossReward(const IRemoteSettings& remoteSettings, int bossLevel) {
    const BossReward& block = remoteSettings.PremiumBossReward();
    const double base = block.premiumBase < 1 ? 10.0 : static_cast<double>(block.premiumBase);
    const float factor = block.premiumFactor > 0.0f ? block.premiumFactor : 0.0f;
    const float steps = std::floor(factor * static_cast<float>(bossLevel) + 1.0f);
    return BigValue(base * static_cast<double>(steps));
}

const std::vector<CardLevelUpRequirement>* GameSettings::TableOfRarity(CardRarity rarity) const {
    switch (rarity) {
    case CardRarity::Common:
        return &cardsNeededCommon;
    case CardRarity::Rare:
        return &cardsNeededRare;
    case CardRarity::Epic:
        return &cardsNeededEpic;
    case CardRarity::Legendary:
        return &cardsNeededLegendary;
    default:
        return nullptr;
    }
}

const CardLevelUpRequirement* GameSettings::GetCardLevelUpRequirement(const CardSetup& definition,
                                                                      int level) const {
    return GetCardLevelUpRequirement(GetCardType(definition.cardID), definition.Rarity(), level);
}

// Rarity matters only for towers. Kinds without level-ups give null, as does a tower of unknown
// rarity, while an unknown kind gives the shared ERROR row, so callers can tell the cases apart.
const CardLevelUpRequirement* GameSettings::GetCardLevelUpRequirement(CardType kind, CardRarity rarity,
                                                                      int level) const {
    const std::vector<CardLevelUpRequirement>* table = nullptr;
    switch (kind) {
    case CardType::STASH:
        table = &cardsNeededStash;
        break;
    case CardType::ROULETTE:
        table = &cardsNeededRoulette;
        break;
    case CardType::TOWER:
        table = TableOfRarity(rarity);
        break;
    case CardType::NONE:
    case CardType::ITEM:
    case CardType::ALLY:
        return nullptr;
    default:
        return &CardLevelUpRequirement::ERROR;
    }
    return table ? GetCLUR(level, *table) : nullptr;
}

// Takes the exact level or else the nearest lower one, and the rows need no order. With rows for
// 1, 3 and 5, level 4 gives row 3, level 9 gives row 5 and level 0 gives null.
const CardLevelUpRequirement* GameSettings::GetCLUR(int level,
                                                    const std::vector<CardLevelUpRequirement>& clurSet) {
    const CardLevelUpRequirement* best = nullptr;
    for (const CardLevelUpRequirement& row : clurSet) {
        if (row.level == level) {
            return &row;
        }
        if (row.level < level && (best == nullptr || row.level > best->level)) {
            best = &row;
        }
    }
    return best;
}

const LootboxCost* GameSettings::GetLootboxCost(LootBoxType type) const {
    return FindFirst(lootboxCost, [type](const LootboxCost& row) { return row.type == type; });
}

const LootboxDefinition* GameSettings::GetGenericLootbox(LootBoxType type) const {
    return FindFirst(lootboxes.generic, [type](const LootboxDefinition& box) { return box.boxType == type; });
}

} // namespace vyr
