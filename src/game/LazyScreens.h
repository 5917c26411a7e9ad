#pragma once

#include <cstdint>
#include <string>

namespace vyr {

// The lazily loaded screens; the values are fixed, gaps included.
enum class LazyScreens : std::int32_t {
    GDPR = 0,
    DailyGems = 2,
    OfflineEarningsUI = 3,
    Kickstart = 4,
    MoneyBoost = 5,
    TowerBoost = 6,
    TowerUpgrade = 7,
    AskUsername = 8,
    RateUs = 9,
    RetryBoss = 10,
    GoalCompleted = 11,
    UnlockPopup = 12,
    MergeReminder = 13,
    EnemyInfo = 14,
    NewTower = 15,
    EnemyAA = 16,
    EnemyAB = 17,
    RetrievedIAP = 19,
    PremiumInfo = 20,
    Reimbursement = 21,
    Offers = 22,
    RequestPermission = 23,
    Leaderboard = 24,
    EventsUnlocked = 25,
    EventAnnouncement = 26,
    TournamentReward = 27,
    MoneyBagUI = 28,
    RouletteBagUI = 29,
    MediumCurrencyBagUI = 30,
};

// The value's name, or its number for a value without one.
std::string ToString(LazyScreens screen);

} // namespace vyr
