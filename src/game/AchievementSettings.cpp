/*
 * Decides which box a boss count earns, checking the range without boxes first and then searching
 * the reward table.
 */
#include "game/AchievementSettings.h"

#include <algorithm>

namespace vyr {

std::optional<AchieveCount> AchievementSettings::GetBossReward(int bossesDefeated) const {
    if (bossesDefeated <= noBoxesUntilXBosses) {
        AchieveCount noBox;
        noBox.at = bossesDefeated;
        return noBox;
    }
    // back() holds the highest count only because the table is ordered, and the empty test has to
    // come before it.
    if (bossRewards.empty() || bossesDefeated > bossRewards.back().at) {
        return std::nullopt;
    }
    const auto found =
        std::find_if(bossRewards.begin(), bossRewards.end(),
                     [bossesDefeated](const AchieveCount& entry) { return entry.at == bossesDefeated; });
    if (found == bossRewards.end()) {
        return std::nullopt;
    }
    return *found;
}

} // namespace vyr
