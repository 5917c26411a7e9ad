#include "lib/Counter.h"

namespace vyr {

bool Counter::SetValue(std::int32_t value) {
    return HandleValueCore(value, value > lastValue);
}

void Counter::Add(std::int32_t plus) {
    if (plus != 0) {
        HandleValueCore(lastValue + plus, plus > 0);
    }
}

void Counter::Subtract(std::int32_t min) {
    if (min != 0) {
        HandleValueCore(lastValue - min, min < 0);
    }
}

bool Counter::HandleValueCore(std::int32_t value, bool higher) {
    if (value == lastValue) {
        return false;
    }
    lastValue = value;
    onValueChanged.Invoke(value);
    if (higher) {
        onValueUp.Invoke(value);
    } else {
        onValueDown.Invoke(value);
    }
    return true;
}

} // namespace vyr
