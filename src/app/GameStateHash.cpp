/*
 * Turns the state of a game into text and a 64-bit hash, so that two states can be compared. Text
 * saves the game first, then writes each save entry except the clock's, followed by a few live
 * values of the level. Stored records are decoded and put into a canonical form on the way, so
 * that the order of dictionary entries does not change the result. Play time can be left out as
 * well.
 */
#include "app/GameStateHash.h"

#include "battle/EnemyController.h"
#include "battle/LevelManagerScript.h"
#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "lib/SerializationExtensions.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vyr {

namespace {

// The device clock's readings.
constexpr std::array<std::string_view, 1> ClockKeys = {"lastTimeOnline"};
// Record members that count the time played.
constexpr std::array<std::string_view, 5> PlayTimeFields = {"timePlayed", "gameTime", "timeSpentStored",
                                                            "timeSpentStage", "minutesSpentRound"};

// The node as text with the entries of a dictionary (its "item" children) in sorted order: a dictionary
// keeps no order, so two equal ones may be written in two orders.
std::string Canonical(const pugi::xml_node& node) {
    // Text is copied without escaping. The result serves only for comparison and is not meant to
    // be parsed again.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        return node.value();
    }
    std::string text = "<" + std::string(node.name());
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        text += " " + std::string(attribute.name()) + "=" + attribute.value();
    }
    text += ">";
    std::vector<std::string> children;
    bool dictionary = true;
    for (const pugi::xml_node& child : node.children()) {
        // Children are made canonical before they are sorted, so nested dictionaries are already
        // in a fixed order when their parents are compared.
        children.push_back(Canonical(child));
        // A single child with another name, including plain text, which has no name, keeps the
        // original order for the whole node.
        dictionary = dictionary && std::string_view(child.name()) == "item";
    }
    if (dictionary) {
        std::sort(children.begin(), children.end());
    }
    for (const std::string& child : children) {
        text += child;
    }
    return text + "</" + node.name() + ">";
}

// Text that does not parse is returned unchanged, so it still counts in the comparison.
std::string CanonicalXml(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) {
        return xml;
    }
    std::string text;
    for (const pugi::xml_node& child : document.children()) {
        text += Canonical(child);
    }
    return text;
}

// A record is stored as the Base64 text of its XML; other values as they are.
std::string Readable(const std::string& stored) {
    try {
        const Bytes bytes = SerializationExtensions::FromStringBase64(stored);
        std::string xml(bytes.begin(), bytes.end());
        // The byte order mark and the bracket after it identify a record. A plain value such as
        // abcd is valid Base64 too, but does not decode to this start and is returned as stored.
        if (xml.rfind("\xEF\xBB\xBF<", 0) == 0) {
            return CanonicalXml(xml.substr(3));
        }
    } catch (const std::invalid_argument&) {
    }
    return stored;
}

// Finds only tags without attributes, in the form Canonical writes them.
std::string WithoutPlayTime(std::string xml) {
    for (std::string_view field : PlayTimeFields) {
        const std::string open = "<" + std::string(field) + ">";
        const std::string close = "</" + std::string(field) + ">";
        for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
            const std::size_t end = xml.find(close, at);
            if (end == std::string::npos) {
                break;
            }
            // The search goes on from the same position, because the text behind the removed
            // element has moved up to it.
            xml.erase(at, end + close.size() - at);
        }
    }
    return xml;
}

} // namespace

bool GameStateHash::IsClockKey(const std::string& key) {
    for (std::string_view clockKey : ClockKeys) {
        if (key == clockKey) {
            return true;
        }
    }
    return false;
}

std::uint64_t GameStateHash::Fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string GameStateHash::Text(IGameController& game, bool withPlayTime) {
    // Writes the running state into the save first, so taking a hash also has the effect of a
    // save.
    game.Save();
    std::ostringstream text;
    const ISaveController& saveGame = game.SaveGame();
    for (const std::string& key : saveGame.Keys()) {
        if (IsClockKey(key)) {
            continue;
        }
        // The type of an entry is not known here, so it is read as text, integer and float, and
        // all three readings go into the line.
        const std::string value = Readable(saveGame.GetString(key, ""));
        text << key << '=' << (withPlayTime ? value : WithoutPlayTime(value)) << '|'
             << saveGame.GetInt(key, 0) << '|' << saveGame.GetFloat(key, 0.0f) << '\n';
    }
    if (const LevelManagerScript* levelManager = game.levelManager.get()) {
        text << "levelState=" << static_cast<int>(levelManager->CurrentState())
             << " enemyHealth=" << levelManager->EnemyHealth().ToString()
             << " creeps=" << (levelManager->enemies ? levelManager->enemies->ActiveCount() : 0)
             << " towersBought=" << levelManager->TowersSpawned() << '\n';
    }
    return text.str();
}

// With withPlayTime false, two runs that differ only in the listed play-time fields get the same
// hash.
std::uint64_t GameStateHash::Of(IGameController& game, bool withPlayTime) {
    return Fnv1a(Text(game, withPlayTime));
}

} // namespace vyr
