#pragma once

#include "game/CardID.h"
#include "lib/BigValue.h"

#include <cstddef>
#include <functional>
#include <pugixml.hpp>

namespace vyr {

// One dropped card with, for item cards, the amount it carries (fixed when the box is rolled).
struct DropResult {
    static constexpr const char* RecordName = "DropResult";

    DropResult() = default;
    DropResult(CardID cardID, BigValue amount) : id(cardID), value(amount) {}

    // Same card and the same mantissa and exponent.
    friend bool operator==(const DropResult& a, const DropResult& b) {
        return a.id == b.id && a.value.CoreValue() == b.value.CoreValue() &&
               a.value.CoreExponent() == b.value.CoreExponent();
    }

    // "id" by name, then "value" only when it is above 0.
    void WriteXml(pugi::xml_node element) const;
    // An unknown or empty name reads as INVALID; a value whose numbers do not parse stays 0.
    void ReadXml(pugi::xml_node element);

    CardID id = CardID::INVALID;
    BigValue value;
};

} // namespace vyr

template <>
struct std::hash<vyr::DropResult> {
    std::size_t operator()(const vyr::DropResult& drop) const noexcept {
        return std::hash<int>()(static_cast<int>(drop.id));
    }
};
