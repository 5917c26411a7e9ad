#pragma once

#include "game/TowerType.h"

#include <string>

namespace vyr {

// An enemy kind that gets an information popup, in the order of its first appearance.
struct WaveInfo {
    static constexpr const char* RecordName = "WaveInfo";

    TowerType resistance = TowerType::NONE;
    std::string name;
    std::string info;
    bool shownInfo = false;
    bool isUnlocked = false;

    // The lower-case name of the resistance followed by "EnemyName" / "EnemyInfo".
    std::string nameKey() const { return LowerResistanceName() + "EnemyName"; }
    std::string infoKey() const { return LowerResistanceName() + "EnemyInfo"; }

    void Unlock(bool showInfo) {
        isUnlocked = true;
        shownInfo = showInfo;
    }

    template <class V>
    void Visit(V& v) {
        v("resistance", resistance);
        v("name", name);
        v("info", info);
        v("shownInfo", shownInfo);
        v("isUnlocked", isUnlocked);
    }

private:
    std::string LowerResistanceName() const;
};

} // namespace vyr
