/*
 * Maps a drawing style to the resource path of its picture. Get returns a pointer into the
 * selection itself, so the selection must outlive it. A path that was never filled comes back as a
 * pointer to an empty string, not as null, so a null check alone does not prove that there is a
 * picture.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>
#include <string>

namespace vyr {

// The lootbox pictures of the offer art by drawing style; each is the resource path of a box
// picture template.
struct LootboxPrefabSelection {
    static constexpr const char* RecordName = "LootboxPrefabSelection";

    enum class Style : std::int32_t {
        OneBox = 0,
        TwoBoxes = 1,
        TwoBoxesStacked = 2,
        FourBoxes = 3,
        BoxWithCount = 4,
        OneCard = 5,
    };

    std::string one;
    std::string two;
    std::string twoStacked;
    std::string four;
    std::string boxWithCount;
    std::string card;

    // None for a style without a picture.
    const std::string* Get(Style style) const {
        // There is no default case, so a compiler that warns about unhandled enumerators can point
        // out a new Style without a path.
        switch (style) {
        case Style::OneBox:
            return &one;
        case Style::TwoBoxes:
            return &two;
        case Style::TwoBoxesStacked:
            return &twoStacked;
        case Style::FourBoxes:
            return &four;
        case Style::BoxWithCount:
            return &boxWithCount;
        case Style::OneCard:
            return &card;
        }
        // Reached only by a number outside the enum, such as 6.
        return nullptr;
    }

    template <class V>
    void Visit(V& v) {
        v("one", one);
        v("two", two);
        v("twoStacked", twoStacked);
        v("four", four);
        v("boxWithCount", boxWithCount);
        v("card", card);
    }
};

// Style is nested, so this specialization has to come after the struct, where the enum can be
// named.
template <>
struct EnumNames<LootboxPrefabSelection::Style> {
    static constexpr const char* TypeName = "Style";
    static constexpr EnumName<LootboxPrefabSelection::Style> Names[] = {
        {LootboxPrefabSelection::Style::OneBox, "OneBox"},
        {LootboxPrefabSelection::Style::TwoBoxes, "TwoBoxes"},
        {LootboxPrefabSelection::Style::TwoBoxesStacked, "TwoBoxesStacked"},
        {LootboxPrefabSelection::Style::FourBoxes, "FourBoxes"},
        {LootboxPrefabSelection::Style::BoxWithCount, "BoxWithCount"},
        {LootboxPrefabSelection::Style::OneCard, "OneCard"},
    };
};

} // namespace vyr
