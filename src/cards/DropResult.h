#pragma once

#include "cards/CardID.h"
#include "lib/BigValue.h"

namespace vyr {

// One dropped card with, for item cards, the amount it carries.
struct DropResult {
    static constexpr const char* RecordName = "DropResult";

    DropResult() = default;
    DropResult(CardID cardID, BigValue amount) : id(cardID), value(amount) {}

    friend bool operator==(const DropResult& a, const DropResult& b) {
        return a.id == b.id && a.value.CoreValue() == b.value.CoreValue() &&
               a.value.CoreExponent() == b.value.CoreExponent();
    }

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("value", value);
    }

    CardID id = CardID::INVALID;
    BigValue value;
};

} // namespace vyr
