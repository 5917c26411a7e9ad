#pragma once

#include "lib/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RandomGenerator;
}

namespace vyr {

// Random display names: "Player" and six digits, or a made-up gamer tag. A cache of the names given
// out most recently keeps them from coming twice. Main thread only.
class NameGenerator {
public:
    // Null: no fixed kind, one is drawn (NULL itself is a reserved macro name).
    enum class NameType : std::int32_t { Null = 0, DefaultPlayer = 1, RandomTag = 2, MAXIMUM = 3 };

    static constexpr std::uint32_t CACHE_SIZE = 1000;
    static constexpr std::size_t MaxTagLength = 15;

    // The gamer tags, read once from content/names/GamerTags.txt.
    static const std::vector<std::string>& NameOptions();

    static std::string GetRandomPlayerName();
    static std::string GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate);
    // The same on a generator of the caller's.
    static std::string GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate,
                                           engine::RandomGenerator& random);

    // Case-insensitive.
    static bool Contains(std::string_view name);
    static void AddToNameCache(std::string name);
    static void FlushNameCache();
    static std::uint32_t CacheCount();
};

// Settings name the kind of generated name.
template <>
struct EnumNames<NameGenerator::NameType> {
    static constexpr const char* TypeName = "NameType";
    static constexpr EnumName<NameGenerator::NameType> Names[] = {
        {NameGenerator::NameType::Null, "NULL"},
        {NameGenerator::NameType::DefaultPlayer, "DefaultPlayer"},
        {NameGenerator::NameType::RandomTag, "RandomTag"},
        {NameGenerator::NameType::MAXIMUM, "MAXIMUM"}};
};

} // namespace vyr
