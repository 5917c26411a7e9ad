#pragma once

#include <string>

namespace engine {

// Facts about the device.
class SystemInfo {
public:
    // "PC" until the program says otherwise.
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
};

} // namespace engine
