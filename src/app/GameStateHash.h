#pragma once

#include <cstdint>
#include <string>

namespace vyr {

class IGameController;
class ISaveController;

// A digest of the whole game: the game writes every component into the save game first, then every record
// of the save game (records as their XML) and the battle's live state (wave state, creeps out, the wave's
// health) go into one text that is hashed (64-bit FNV-1a). Readings of the device clock are left out: two
// plays of one seed differ only in when they ran. Without the play time, the durations played are left
// out too (a restart takes its own time before the next wave starts).
class GameStateHash {
public:
    static std::uint64_t Of(IGameController& game, bool withPlayTime = true);
    // What Of hashes, for a test that fails to show.
    static std::string Text(IGameController& game, bool withPlayTime = true);
    static std::uint64_t Fnv1a(const std::string& text);
    // Keys holding clock readings rather than play.
    static bool IsClockKey(const std::string& key);
};

} // namespace vyr
