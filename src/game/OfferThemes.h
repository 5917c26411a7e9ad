/*
 * Gives each offer theme a fixed 32-bit number and pairs it with a text name, so an enumerator
 * added to the enum needs its own row in Names as well.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The visual theme of a timed offer.
enum class OfferThemes : std::int32_t {
    // Zero, so a value-initialised theme is INVALID, the same value a new RemoteOffer starts with.
    INVALID = 0,
    Starter = 1,
    Small = 2,
    Medium = 3,
    Large = 4,
    Huge = 5,
    EventAutoSpawn = 6,
};

template <>
struct EnumNames<OfferThemes> {
    static constexpr const char* TypeName = "OfferThemes";
    static constexpr EnumName<OfferThemes> Names[] = {
        {OfferThemes::INVALID, "INVALID"},
        {OfferThemes::Starter, "Starter"},
        {OfferThemes::Small, "Small"},
        {OfferThemes::Medium, "Medium"},
        {OfferThemes::Large, "Large"},
        {OfferThemes::Huge, "Huge"},
        {OfferThemes::EventAutoSpawn, "EventAutoSpawn"},
    };
};

} // namespace vyr
