#include "lib/ISaveController.h"

#include <stdexcept>

namespace vyr {

int ISaveController::IncrementCounter(const std::string& counter, int defaultValue) {
    // 2147483647 wraps to the lowest int, as the stored format's reference does.
    const int n = static_cast<int>(static_cast<unsigned int>(GetInt(counter, defaultValue)) + 1u);
    SetInt(counter, n);
    return n;
}

DateTime ISaveController::ReadTimestamp(const std::string& key, DateTime defaultValue) const {
    const std::string text = GetString(key, "0");
    std::int64_t binary = 0;
    if (!RecordText::FromText(text, binary)) {
        throw std::invalid_argument("the timestamp under \"" + key + "\" is not an integer");
    }
    if (binary == 0) {
        return defaultValue;
    }
    return DateTime::FromBinary(binary).value_or(defaultValue);
}

void ISaveController::WriteTimestamp(const std::string& key, DateTime time) {
    SetString(key, RecordText::ToText(time.ToBinary()));
}

bool ISaveController::GetBool(const std::string& key, bool defaultValue) const {
    switch (GetInt(key, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return defaultValue;
    }
}

void ISaveController::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

} // namespace vyr
