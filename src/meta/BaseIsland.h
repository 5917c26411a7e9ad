#pragma once

#include "engine/MonoBehaviour.h"

namespace vyr {

// An island of the world map; its record is saved under the island's id.
class BaseIsland : public engine::MonoBehaviour {
public:
    struct IslandState {
        static constexpr const char* RecordName = "IslandState";
        bool isAvailable = false;
        bool isUnlocked = false;
        bool isVisited = false;
        bool isCompleted = false;

        template <class V>
        void Visit(V& v) {
            v("isAvailable", isAvailable);
            v("isUnlocked", isUnlocked);
            v("isVisited", isVisited);
            v("isCompleted", isCompleted);
        }
    };
};

} // namespace vyr
