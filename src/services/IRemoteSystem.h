#pragma once

#include "lib/BigValue.h"
#include "lib/MinMaxFloat.h"
#include "lib/Percentage.h"
#include "services/RemoteDataStatus.h"

#include <string>

namespace vyr {

class IRemoteController;

// The remote-configuration backend as the remote settings see it. The typed reads leave the value
// unchanged when the key has no usable value.
class IRemoteSystem {
public:
    IRemoteSystem() = default;
    IRemoteSystem(const IRemoteSystem&) = delete;
    IRemoteSystem& operator=(const IRemoteSystem&) = delete;
    virtual ~IRemoteSystem() = default;

    // The service part has started.
    virtual bool CanInitialize() const = 0;
    // Remembers the controller, registers the defaults and starts the first fetch.
    virtual void Initialize(IRemoteController& controller) = 0;
    virtual void RequestUpdate(bool forced) = 0;
    // Called at the start and at the end of every remote read.
    virtual void ReadRemoteSettings(ReadDataTime time) = 0;
    virtual RemoteDataStatus Status() const = 0;
    // The controller's time-out ran out without data.
    virtual void TimedOut() = 0;

    virtual void GetMinMax(const std::string& key, MinMaxFloat& range) = 0;
    virtual void GetPercentage(const std::string& key, Percentage& percentage) = 0;
    virtual void GetBigValue(const std::string& key, BigValue& value) = 0;
    virtual void GetString(const std::string& key, std::string& value) = 0;
    virtual void GetInt(const std::string& key, int& value) = 0;
    virtual void GetFloat(const std::string& key, float& value) = 0;
    virtual void GetBool(const std::string& key, bool& value) = 0;
};

} // namespace vyr
