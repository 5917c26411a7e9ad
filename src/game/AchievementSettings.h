#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

struct BaseAchievement {
    static constexpr const char* RecordName = "BaseAchievement";

    // A lootbox name of the catalogue; empty means no box.
    std::string rewardBox;

    template <class V>
    void Visit(V& v) {
        v("rewardBox", rewardBox);
    }
};

// The box earned at a boss count.
struct AchieveCount : BaseAchievement {
    static constexpr const char* RecordName = "AchieveCount";

    std::int32_t at = 1000000;

    template <class V>
    void Visit(V& v) {
        BaseAchievement::Visit(v);
        v("at", at);
    }
};

// Stage goals and boss rewards.
struct AchievementSettings {
    static constexpr const char* RecordName = "AchievementSettings";

    // Boss counts up to this value give no box.
    std::int32_t noBoxesUntilXBosses = 1;
    // Ordered by count.
    std::vector<AchieveCount> bossRewards;

    // Up to noBoxesUntilXBosses an entry without a box; beyond the last entry's count, or with an empty
    // table, none; otherwise the first entry of exactly that count, or none.
    std::optional<AchieveCount> GetBossReward(int bossesDefeated) const;

    template <class V>
    void Visit(V& v) {
        v("noBoxesUntilXBosses", noBoxesUntilXBosses);
        v("bossRewards", bossRewards);
    }
};

} // namespace vyr
