/*
 * Builds random player names and remembers recent ones, so that a new name can be checked against
 * them. A request draws candidates, either a numbered player name or a tag from the list file,
 * until one is missing from the cache or the tries run out. The cache is one ring buffer shared by
 * all callers through static functions, and the tag list is loaded on first use. Neither has a
 * lock.
 */
#include "lib/NameGenerator.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "lib/DevLog.h"

#include <array>
#include <fstream>

namespace vyr {

namespace {

constexpr int kMaxCandidates = 100;
constexpr std::string_view kTagFile = "/names/GamerTags.txt";

struct NameCache {
    std::array<std::string, NameGenerator::CACHE_SIZE> nameCache;
    std::uint32_t cacheCount = 0;
    std::uint32_t cacheWriteNext = 0;
};

NameCache& Cache() {
    static NameCache cache;
    return cache;
}

// Strips the carriage return that a file with Windows line ends leaves on each line, then skips
// blank lines, so "Ace\r" yields "Ace" and a lone "\r" yields nothing.
std::vector<std::string> ReadTags() {
    const std::string path = engine::Application::contentPath() + std::string(kTagFile);
    std::ifstream file(path);
    std::vector<std::string> tags;
    if (!file) {
        DevLog::LogError(nullptr, "[NameGenerator] Cannot read the gamer tags from {0}", path);
        return tags;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            tags.push_back(line);
        }
    }
    return tags;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the letters A to Z are folded. Other bytes, such as those of accented letters in UTF-8,
// must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string DefaultPlayerName(engine::RandomGenerator& random) {
    return "Player" + std::to_string(random.Range(100100, 999900));
}

std::string RandomTagName(engine::RandomGenerator& random) {
    const std::vector<std::string>& options = NameGenerator::NameOptions();
    if (options.empty()) {
        // Without the tag list, a player name is the sound fallback.
        return DefaultPlayerName(random);
    }
    const std::string& tag =
        options[static_cast<std::size_t>(random.Range(0, static_cast<int>(options.size())))];
    if (tag.size() > NameGenerator::MaxTagLength) {
        engine::Debug::LogWarning("Name too long: " + tag);
    }
    return tag;
}

} // namespace

const std::vector<std::string>& NameGenerator::NameOptions() {
    // Initialised once per process, so an empty list from a failed read stays empty and the file
    // is not tried again.
    static const std::vector<std::string> options = ReadTags();
    return options;
}

std::string NameGenerator::GetRandomPlayerName() {
    return GetRandomPlayerName(NameType::Null, true);
}

std::string NameGenerator::GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate) {
    return GetRandomPlayerName(fixedNameType, preventDuplicate, engine::Random::Shared());
}

std::string NameGenerator::GetRandomPlayerName(NameType fixedNameType, bool preventDuplicate,
                                               engine::RandomGenerator& random) {
    std::string name;
    // The limit keeps the loop finite when nearly every name is taken. After 100 taken candidates
    // the last one is returned although the cache holds it.
    for (int candidate = 1; candidate <= kMaxCandidates; ++candidate) {
        const NameType kind =
            fixedNameType != NameType::Null
                ? fixedNameType
                : static_cast<NameType>(random.Range(static_cast<int>(NameType::DefaultPlayer),
                                                     static_cast<int>(NameType::MAXIMUM)));
        switch (kind) {
        case NameType::DefaultPlayer:
            name = DefaultPlayerName(random);
            break;
        case NameType::RandomTag:
            name = RandomTagName(random);
            break;
        default:
            // Reached when the kind is neither of the two real ones, for instance MAXIMUM passed
            // as the fixed kind. It returns before anything is cached.
            return "Name Error";
        }
        if (!Contains(name)) {
            break;
        }
    }
    // The flag decides only whether the name is remembered; candidates are compared with the cache
    // either way.
    if (preventDuplicate) {
        AddToNameCache(name);
    }
    return name;
}

bool NameGenerator::Contains(std::string_view name) {
    const NameCache& cache = Cache();
    for (std::uint32_t i = 0; i < cache.cacheCount; ++i) {
        if (EqualsIgnoreCase(cache.nameCache[i], name)) {
            return true;
        }
    }
    return false;
}

void NameGenerator::AddToNameCache(std::string name) {
    NameCache& cache = Cache();
    // Once the ring is full the oldest name is overwritten: the 1001st name goes to slot 0 and the
    // count stays at 1000. Until then the filled slots are exactly those below cacheCount, which
    // Contains relies on.
    if (cache.cacheWriteNext >= CACHE_SIZE) {
        cache.cacheWriteNext = 0;
    }
    if (cache.cacheCount < CACHE_SIZE) {
        ++cache.cacheCount;
    }
    cache.nameCache[cache.cacheWriteNext] = std::move(name);
    ++cache.cacheWriteNext;
}

void NameGenerator::FlushNameCache() {
    NameCache& cache = Cache();
    for (std::uint32_t i = 0; i < cache.cacheCount; ++i) {
        cache.nameCache[i].clear();
    }
    cache.cacheCount = 0;
    cache.cacheWriteNext = 0;
}

std::uint32_t NameGenerator::CacheCount() {
    return Cache().cacheCount;
}

} // namespace vyr
