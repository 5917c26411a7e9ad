#pragma once

#include "lib/TimeSpanSerializable.h"
#include "services/FirebaseCore.h"

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

class IGameController;
struct RemoteData;

// The remote settings as the backend calls them.
class IRemoteController {
public:
    IRemoteController() = default;
    IRemoteController(const IRemoteController&) = delete;
    IRemoteController& operator=(const IRemoteController&) = delete;
    virtual ~IRemoteController() = default;

    virtual vyr::IGameController* GameController() const = 0;
    // The live record; null without one.
    virtual RemoteData* Data() = 0;
    virtual void SetData(RemoteData data) = 0;
    // The block read of the one block the backend reads itself ("Firebase").
    virtual bool ReadFromJSON(std::string_view key, bool allowNull,
                              std::optional<FirebaseCore::EnabledSystems>& block) = 0;
    // Fetched values were activated.
    virtual void OnRemoteChanges() = 0;
    virtual const std::string& DH_Cohort() const = 0;
    // The cache age allowed for an ordinary fetch.
    virtual TimeSpanSerializable RefetchDataAfter() const = 0;
};

} // namespace vyr
