#pragma once

#include "app/GameBehaviour.h"
#include "towers/TowerType.h"

#include <cstdint>
#include <memory>

namespace vyr {

class TowerCardState;

// A tower standing on a tower spot; pooled by the tower controller. Its saved record is the value of
// the stage record's tower setup (spot name to tower).
class TowerBase : public GameBehaviour {
public:
    struct TowerData {
        static constexpr const char* RecordName = "TowerData";
        // The kind of saves from before active card slots; NONE for every tower made now.
        TowerType typeOld = TowerType::NONE;
        // The active card slot the tower is bound to; -1 until filled.
        std::int32_t typeIndex = -1;
        // The merge level.
        std::int32_t level = 0;
        // The spawn number.
        std::int32_t id = 0;

        template <class V>
        void Visit(V& v) {
            v("typeOld", typeOld);
            v("typeIndex", typeIndex);
            v("level", level);
            v("id", id);
        }
    };

    TowerData data;
    // The active tower card the tower is bound to.
    std::shared_ptr<TowerCardState> card;

    // The bound card's tower kind; NONE without a card.
    TowerType Type() const;

    // Raises the merge level by that many levels; the level-up look comes with the tower's own code.
    void PushLevelUp(int levels) { data.level += levels; }

protected:
    void OnInitialize() override {}
};

} // namespace vyr
