#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

class IronSourceController;

// The receiver of the mediation service's native messages: one object named "IronSourceEvents", kept
// across scenes, that forwards each message to the linked controller. It also lets the service's
// queued messages arrive, once per frame.
class IronSourceCallbacks : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "IronSourceEvents";

    struct ErrorRecord {
        int code = -1;
        std::string description;
        // The service's text form of the error.
        std::string ToString() const;
    };
    struct PlacementRecord {
        std::string placementName;
        std::string rewardName;
        int rewardAmount = 0;
    };

    static engine::Ref<IronSourceCallbacks> instance;
    static engine::Ref<IronSourceController> ironSource_Tarnwell;

    bool hasRewardedVideoAvailable = false;

    // Handles one native message by its method name; unknown and ignored names change nothing.
    void OnMessage(std::string_view method, const std::string& payload);

    // A payload read as a text-keyed dictionary; an empty or unreadable one gives none.
    static std::optional<std::map<std::string, std::string>> ReadPayload(const std::string& payload);
    static ErrorRecord ReadError(const std::string& payload);
    static std::optional<PlacementRecord> ReadPlacement(const std::string& payload);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace vyr
