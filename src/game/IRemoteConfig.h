#pragma once

#include <string_view>

namespace vyr {

class GameContext;

// A remotely tunable block: the remote key it is read from and a check before it is taken over
// (which may also repair it in place).
class IRemoteConfig {
public:
    IRemoteConfig() = default;
    IRemoteConfig(const IRemoteConfig&) = default;
    IRemoteConfig& operator=(const IRemoteConfig&) = default;
    virtual ~IRemoteConfig() = default;

    virtual std::string_view FieldName() const = 0;
    virtual bool SanityCheck(GameContext* game) = 0;
};

} // namespace vyr
