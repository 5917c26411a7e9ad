#pragma once

#include "engine/Event.h"
#include "engine/MonoBehaviour.h"

#include <cstdint>

namespace vyr {

// An integer with change events; the base of score components.
class Counter : public engine::MonoBehaviour {
public:
    std::int32_t LastValue() const { return lastValue; }
    explicit operator std::int32_t() const { return lastValue; }

    // Whether the value changed.
    bool SetValue(std::int32_t value);
    void Add(std::int32_t plus);
    void Subtract(std::int32_t min);

    engine::Event<std::int32_t> onValueChanged;
    engine::Event<std::int32_t> onValueUp;
    engine::Event<std::int32_t> onValueDown;

protected:
    bool HandleValue(std::int32_t value) { return SetValue(value); }
    // Stores the value and fires the change and the up or down event; nothing when it is unchanged.
    virtual bool HandleValueCore(std::int32_t value, bool higher);

    std::int32_t lastValue = 0;
};

} // namespace vyr
