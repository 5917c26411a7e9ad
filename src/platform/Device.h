#pragma once

namespace platform {

// What the device offers beyond the engine: whether it vibrates and how it reaches the network. A
// desktop neither vibrates nor has a carrier; tests set both.
class Device {
public:
    enum class NetworkReachability {
        NotReachable = 0,
        ReachableViaCarrierDataNetwork = 1,
        ReachableViaLocalAreaNetwork = 2
    };

    static bool SupportsVibration();
    static void SetSupportsVibration(bool supported);
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    // Back to a desktop on a local network (tests).
    static void Reset();

private:
    struct Store {
        bool vibration = false;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    };
    static Store& Data();
};

} // namespace platform
