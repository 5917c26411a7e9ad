/*
 * Keeps an integer and tells listeners when it changes. SetValue, Add and Subtract work out the
 * new value and its direction, then hand both to the virtual HandleValueCore, which stores and
 * notifies.
 */
#include "lib/Counter.h"

namespace vyr {

namespace {

// Wraps at the ends of the int range, as the stored format's reference does.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace

bool Counter::SetValue(std::int32_t value) {
    return HandleValueCore(value, value > lastValue);
}

void Counter::Add(std::int32_t plus) {
    if (plus != 0) {
        // The direction comes from the sign of plus, not from comparing values: adding 1 to
        // 2147483647 stores -2147483648 and still fires onValueUp.
        HandleValueCore(WrapAdd(lastValue, plus), plus > 0);
    }
}

void Counter::Subtract(std::int32_t min) {
    if (min != 0) {
        HandleValueCore(WrapSubtract(lastValue, min), min < 0);
    }
}

bool Counter::HandleValueCore(std::int32_t value, bool higher) {
    if (value == lastValue) {
        return false;
    }
    // Stored before the events fire, so a listener that reads LastValue sees the new value.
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
