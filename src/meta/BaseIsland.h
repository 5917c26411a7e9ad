#pragma once

#include "engine/Ref.h"
#include "meta/WorldBehaviour.h"

#include <string>

namespace engine {
class Transform;
}

namespace vyr {

class WorldController;
class WorldMapSetup;
class WorldUIController;

// An island of the world map; its record is saved under the island's id.
class BaseIsland : public WorldBehaviour {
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

    // Where the pop-ups attach.
    engine::Ref<engine::Transform> popUpSocket;
    IslandState state;

    virtual bool IsUnlocked() const { return state.isUnlocked; }
    virtual bool IsSelected() const { return false; }
    virtual bool IsEventStage() const = 0;
    virtual bool IsBlocked(const WorldMapSetup& table) const = 0;
    virtual void OnSelected(WorldController& worldController, WorldUIController& worldUIController) = 0;
    virtual void SetDeselected() = 0;
    virtual void SetSelected() = 0;
    // Empty when the island has no stage.
    virtual std::string GetStageID(const WorldMapSetup& table) const = 0;
    // Where the pop-ups attach: the socket, else the island itself.
    engine::Transform& PopUpTarget();
};

} // namespace vyr
