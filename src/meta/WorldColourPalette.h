/*
 * Defines the map's worlds and the colour sets drawn for them. IslandColours holds the colours
 * themselves, and WorldColourPalette adds the world they belong to. Both list their fields by name
 * in a Visit template, so one list serves whatever visitor is passed in.
 */
#pragma once

#include "engine/Color.h"
#include "lib/EnumNames.h"

namespace vyr {

// The worlds of the map; each picks its palette.
enum class WorldID : int { None = 0, World_1 = 1, World_2 = 2, World_3 = 3 };

// Pairs each enumerator with its text, so a new world needs an entry here too.
template <>
struct EnumNames<WorldID> {
    static constexpr const char* TypeName = "WorldID";
    static constexpr EnumName<WorldID> Names[] = {{WorldID::None, "None"},
                                                  {WorldID::World_1, "World_1"},
                                                  {WorldID::World_2, "World_2"},
                                                  {WorldID::World_3, "World_3"}};
};

// The nine colours of a world's islands and roads.
struct IslandColours {
    static constexpr const char* RecordName = "IslandColours";
    // Black stays in place for any colour that is never set.
    engine::Color lockedIslandFloor = engine::Color::black();
    engine::Color lockedIslandBottom = engine::Color::black();
    engine::Color unlockedIslandFloor = engine::Color::black();
    engine::Color unlockedIslandBottom = engine::Color::black();
    engine::Color lockedIslandOutline = engine::Color::black();
    engine::Color unlockedIslandOutline = engine::Color::black();
    engine::Color selectedIslandOutline = engine::Color::black();
    engine::Color lockedIslandRoad = engine::Color::black();
    engine::Color unlockedIslandRoad = engine::Color::black();

    // A colour added to the struct has to be added here as well, or visitors will not see it.
    template <class V>
    void Visit(V& v) {
        v("lockedIslandFloor", lockedIslandFloor);
        v("lockedIslandBottom", lockedIslandBottom);
        v("unlockedIslandFloor", unlockedIslandFloor);
        v("unlockedIslandBottom", unlockedIslandBottom);
        v("lockedIslandOutline", lockedIslandOutline);
        v("unlockedIslandOutline", unlockedIslandOutline);
        v("selectedIslandOutline", selectedIslandOutline);
        v("lockedIslandRoad", lockedIslandRoad);
        v("unlockedIslandRoad", unlockedIslandRoad);
    }
};

struct WorldColourPalette : IslandColours {
    static constexpr const char* RecordName = "WorldColourPalette";
    // A palette left at None is found only by a lookup for None.
    WorldID worldID = WorldID::None;

    // Hides the inherited Visit, so it calls that one explicitly; without the call the colours
    // would be skipped.
    template <class V>
    void Visit(V& v) {
        v("worldID", worldID);
        IslandColours::Visit(v);
    }
};

} // namespace vyr
