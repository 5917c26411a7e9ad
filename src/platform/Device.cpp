/*
 * Answers questions about vibration and the network from one static store; the setters change the
 * answers until Reset restores the defaults.
 */
#include "platform/Device.h"

namespace platform {

Device::Store& Device::Data() {
    static Store store;
    return store;
}

bool Device::SupportsVibration() {
    return Data().vibration;
}

void Device::SetSupportsVibration(bool supported) {
    Data().vibration = supported;
}

Device::NetworkReachability Device::InternetReachability() {
    return Data().reachability;
}

void Device::SetInternetReachability(NetworkReachability reachability) {
    Data().reachability = reachability;
}

void Device::Reset() {
    Data() = Store{};
}

} // namespace platform
