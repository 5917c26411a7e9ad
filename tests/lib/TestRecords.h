/*
 * Defines sample records for tests of reading and writing data. Each record has a Visit template
 * that hands its stored members, with their names, to whatever visitor is passed in, so a single
 * list of fields serves each use. StageState builds on BaseState and mixes plain values,
 * containers, optional and owned records. An EnumNames specialisation supplies the texts for the
 * enum used there.
 */
#pragma once

#include "lib/DateTime.h"
#include "lib/EnumNames.h"
#include "lib/SerializableDictionary.h"
#include "lib/TimeSpanSerializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vyrtest {

// The jump to 5 makes SLOW's value differ from its position, which is 2, so code that confuses the
// two shows up.
enum class Kind { NONE, SPLASH, SLOW = 5 };

struct Spot {
    static constexpr const char* RecordName = "Spot";
    std::string name;
    int level = 1;
    bool operator==(const Spot&) const = default;
    template <class V>
    void Visit(V& v) {
        // The name is handed over as an attribute, unlike level, which takes the ordinary call.
        v.Attribute("name", name);
        v("level", level);
    }
};

struct BaseState {
    static constexpr const char* RecordName = "BaseState";
    int version = 3;
    bool operator==(const BaseState&) const = default;
    template <class V>
    void Visit(V& v) {
        v("version", version);
    }
};

// One member of each stored kind.
struct StageState : BaseState {
    static constexpr const char* RecordName = "StageState";
    double money = 0.0;
    float speed = 1.0f;
    long long wave = 0;
    unsigned int bags = 0;
    bool boss = false;
    Kind kind = Kind::NONE;
    std::string title = "untitled";
    vyr::DateTime started;
    vyr::TimeSpanSerializable duration;
    std::vector<int> waves;
    std::vector<Spot> spots;
    std::optional<Spot> premium;
    // May be null. Because a unique_ptr cannot be copied, the copy operations below are written by
    // hand.
    std::unique_ptr<Spot> stash;
    vyr::SerializableDictionary<std::string, int> counters;
    int ignored = 42; // not visited: never stored

    StageState() = default;
    // Gives the copy its own Spot, or null if there is none. A new member must be added to this
    // list too, or copies will silently keep its default value.
    StageState(const StageState& other)
        : BaseState(other), money(other.money), speed(other.speed), wave(other.wave), bags(other.bags),
          boss(other.boss), kind(other.kind), title(other.title), started(other.started),
          duration(other.duration), waves(other.waves), spots(other.spots), premium(other.premium),
          stash(other.stash ? std::make_unique<Spot>(*other.stash) : nullptr), counters(other.counters),
          ignored(other.ignored) {}
    // Copies first and then swaps, so self-assignment works and a copy that throws leaves this
    // object unchanged. std::swap relies on the move operations below; without them it would come
    // back to this operator and recurse.
    StageState& operator=(const StageState& other) {
        StageState copy(other);
        std::swap(*this, copy);
        return *this;
    }
    // Must be declared, since the copy operations above suppress the implicit moves.
    StageState(StageState&&) = default;
    StageState& operator=(StageState&&) = default;

    template <class V>
    void Visit(V& v) {
        // The base members go first, so version comes before the fields of this record.
        BaseState::Visit(v);
        v("money", money);
        v("speed", speed);
        v("wave", wave);
        v("bags", bags);
        v("boss", boss);
        v("kind", kind);
        v("title", title);
        v("started", started);
        v("duration", duration);
        v("waves", waves);
        v("spots", spots);
        v("premium", premium);
        v("stash", stash);
        v("counters", counters);
    }
};

} // namespace vyrtest

// Stands outside vyrtest because a specialisation must be declared in a namespace that encloses
// the original template.
template <>
struct vyr::EnumNames<vyrtest::Kind> {
    static constexpr const char* TypeName = "Kind";
    static constexpr EnumName<vyrtest::Kind> Names[] = {
        {vyrtest::Kind::NONE, "NONE"}, {vyrtest::Kind::SPLASH, "SPLASH"}, {vyrtest::Kind::SLOW, "SLOW"}};
};
