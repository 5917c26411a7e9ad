#pragma once

#include "services/BaseRemoteConfigFirebase.h"

namespace vyr {

class IGameController;
class ISaveController;

// The backend the remote settings create: the two registered defaults and the service switch block.
class RemoteConfigFirebase : public BaseRemoteConfigFirebase {
public:
    static constexpr const char* RC_Systems = "Firebase";

    // "Firebase" and the switches, read at both moments of every remote read.
    void ReadRemoteSettings(ReadDataTime time) override;
    // The controller's game controller and its save game; null without them.
    vyr::IGameController* GC() const;
    ISaveController* SaveGame() const;

protected:
    // "Firebase": every service on; "Segment": "NoFirebase". The record is not used.
    void SetupDefaults(RemoteData& data) override;
};

} // namespace vyr
