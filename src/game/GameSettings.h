#pragma once

#include "engine/MonoBehaviour.h"
#include "game/CardType.h"
#include "game/CohortType.h"
#include "game/GameSettingsData.h"
#include "game/IRemoteSettings.h"

#include <filesystem>
#include <functional>

namespace vyr {

class CardSetup;

// The game's one settings component, in the application scene. It holds the tuning records of every
// subsystem (GameSettingsData), puts the control balance in force and answers the balance values and
// a few lookups over its tables. The bonus-bag values come from the live remote settings.
class GameSettings : public engine::MonoBehaviour, public GameSettingsData {
public:
    static constexpr const char* ContentFile = "settings/GameSettings.json";

    // What the application controller hands in: the live remote settings (asked anew on every call,
    // none when there are none) and the cohort of the running game.
    using RemoteSettingsSource = std::function<const IRemoteSettings*()>;
    using CohortSource = std::function<CohortType()>;

    // The file's values over the constructor defaults; throws SettingsLoadError naming the file and the
    // field, and leaves this object unchanged then. The balance in force is cleared until the next Init.
    static GameSettingsData ReadContent(const std::filesystem::path& contentFolder);
    void LoadFromContent(const std::filesystem::path& contentFolder);

    void SetRemoteSettingsSource(RemoteSettingsSource source) { remoteSettings_ = std::move(source); }
    void SetCohortSource(CohortSource source) { cohort_ = std::move(source); }

    // Puts the control balance in force whatever the cohort, and the control boost ladder.
    void Init(CohortType type);

    // The balance in force; none before Init or without a control balance.
    GameBalance* gameBalanceUsed = nullptr;

    // Balance values of the balance in force; std::logic_error when there is none.
    int secondsMinimumOffline() const { return Used().secondsMinimumOffline; }
    int secondsMaximumOffline() const { return Used().secondsMaximumOffline; }
    const Percentage& percentageOfflineEarnings() const { return Used().percentageOfflineEarnings; }
    float lengthWaitForAdOfflineEarning() const { return Used().lengthWaitForAdOfflineEarning; }
    float curveDifficultySteepness() const { return Used().curveDifficultySteepness; }
    const engine::AnimationCurve& curveDifficultyInvasion() const { return Used().curveDifficultyInvasion; }
    int experiencePlayerBase() const { return Used().experiencePlayerBase; }
    int experienceFirstLevel() const { return Used().experienceFirstLevel; }
    float exponentExperiencePlayer() const { return Used().exponentExperiencePlayer; }
    int intervalRouletteUpgrade() const { return Used().intervalRouletteUpgrade; }
    int invasionWaveCount() const { return Used().invasionWaveCount; }
    float invasionWaveIncrease() const { return Used().invasionWaveIncrease; }
    int invasionWaveMaximum() const { return Used().invasionWaveMaximum; }
    float invasionEnemyIncrease() const { return Used().invasionEnemyIncrease; }
    int maximumWaveEnemyCount() const { return Used().maximumWaveEnemyCount; }
    int waveEnemyCount() const { return Used().waveEnemyCount; }
    int unlockedSpotTowerAmount() const { return Used().unlockedSpotTowerAmount; }
    int waveFirstTypeEnemyUnlock() const { return Used().waveFirstTypeEnemyUnlock; }
    int intervalWaveTypeEnemyUnlock() const { return Used().intervalWaveTypeEnemyUnlock; }
    int offsetWaveEnemy() const { return Used().offsetWaveEnemy; }
    float timeWaveInterval() const { return Used().timeWaveInterval; }
    float timeEnemyInterval() const { return Used().timeEnemyInterval; }
    bool invasionDebugPrint() const { return Used().invasionDebugPrint; }
    float seedWave() const { return Used().seedWave; }
    int seedIntervalA() const { return Used().seedIntervalA; }
    int seedIntervalB() const { return Used().seedIntervalB; }
    int startMoneyPlayer() const { return Used().startMoneyPlayer; }
    int costRouletteBase() const { return Used().costRouletteBase; }
    float exponentCostRoulette() const { return Used().exponentCostRoulette; }
    int costRouletteUpgradeBase() const { return Used().costRouletteUpgradeBase; }
    float exponentCostUpgradeRoulette() const { return Used().exponentCostUpgradeRoulette; }
    int lifeFirstRoundEnemyBase() const { return Used().lifeFirstRoundEnemyBase; }
    int lifeMaxEnemyBase() const { return Used().lifeMaxEnemyBase; }
    float exponentLifeBoss() const { return Used().exponentLifeBoss; }
    float exponentMoneyBoss() const { return Used().exponentMoneyBoss; }
    int rewardMoneyEnemyBase() const { return Used().rewardMoneyEnemyBase; }
    float exponentMoneyEnemy() const { return Used().exponentMoneyEnemy; }
    float speedEnemy() const { return Used().speedEnemy; }
    float lengthSlowEnemy() const { return Used().lengthSlowEnemy; }
    float speedBoss() const { return Used().speedBoss; }
    const Percentage& percentageResistance() const { return Used().percentageResistance; }
    bool useNewBossHealth() const { return Used().useNewBossHealth; }
    int healthBossBase() const { return Used().healthBossBase; }
    float exponentHealthBoss() const { return Used().exponentHealthBoss; }
    float bossImmuneCooldown() const { return Used().BossImmuneCooldown; }
    int rewardExperienceMergeTowerBase() const { return Used().rewardExperienceMergeTowerBase; }
    float exponentExperienceMergeTower() const { return Used().exponentExperienceMergeTower; }
    float speedTowerAttack() const { return Used().speedTowerAttack; }
    float multiplierDamageTower() const { return Used().multiplierDamageTower; }
    float rangeSplashDamage() const { return Used().rangeSplashDamage; }

    // Bonus-bag values of the live remote settings (their defaults while there are none).
    const BonusPickupBalance& Balance() const;
    const Percentage& MoneyBagDropChance() const { return Balance().moneyBagDropChance; }
    const Percentage& TowerBagDropChance() const { return Balance().towerBagDropChance; }
    const Percentage& MediumCurrencyBagDropChance() const { return Balance().mediumCurrencyBagDropChance; }
    float MoneyBagCooldownTime() const { return Balance().moneyBagCooldownTime; }
    float TowerBagCooldownTime() const { return Balance().towerBagCooldownTime; }
    float MediumCurencyCooldownTime() const { return Balance().mediumCurrencyBagCooldownTime; }
    int MoneyBagReward() const { return Balance().moneyBagReward; }
    int TowerBagReward() const { return Balance().towerBagReward; }
    int MediumCurrencyBagReward() const { return Balance().mediumCurrencyBagReward; }
    // rouletteBagRewardB in the cohort RouletteBag_2Levels, else rouletteBagReward.
    int RouletteBagReward() const;
    const BonusPickupSettings& BonusPickup() const;

    // The settings of the shared assets.
    const TournamentSettings& Tournaments() const { return tournamentsObj.settings; }
    const MediumCurrencySettings& MediumCurrency() const { return mediumCurrencySettingsObject.settings; }
    const FTUESettings& FTUE() const { return FTUESettingsObject.settings; }
    const IAPSettings& iapSettings() const { return iapSettingsObj.settings; }
    const ResourceConversionSettings& ResourceConversion() const {
        return ResourceConversionSettingsObject.settings;
    }

    // invasionWaveCount + floor(invasionWaveIncrease x count), capped at invasionWaveMaximum with clamp.
    int GetInvasionWaveCount(int count, bool clamp) const;
    // min(waveEnemyCount + floor(invasionEnemyIncrease x invasionCurrent), maximumWaveEnemyCount).
    int GetEnemyWaveCount(int invasionCurrent) const;
    BigValue GetTotalExperienceNeeded(int level) const;
    // Gems for a boss of the remote "BossRewards" block: (premiumBase, or 10 below 1) x
    // floor(max(premiumFactor, 0) x bossLevel + 1).
    static BigValue GetPremiumBossReward(const IRemoteSettings& remoteSettings, int bossLevel);
    // The row of the definition's table for that level; none for cards without a table, the ERROR row
    // for kinds that should have none.
    const CardLevelUpRequirement* GetCardLevelUpRequirement(const CardSetup& definition, int level) const;
    // The same by the card's kind and rarity.
    const CardLevelUpRequirement* GetCardLevelUpRequirement(CardType kind, CardRarity rarity,
                                                            int level) const;
    // The row of that level, else the highest row below it (the first of equal ones); none when every
    // row lies above it.
    static const CardLevelUpRequirement* GetCLUR(int level,
                                                 const std::vector<CardLevelUpRequirement>& clurSet);
    const LootboxCost* GetLootboxCost(LootBoxType type) const;
    const LootboxDefinition* GetGenericLootbox(LootBoxType type) const;

private:
    const GameBalance& Used() const;
    const std::vector<CardLevelUpRequirement>* TableOfRarity(CardRarity rarity) const;

    RemoteSettingsSource remoteSettings_;
    CohortSource cohort_;
};

} // namespace vyr
