#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;
class World;

// A component that shows up in hierarchy snapshots: it appends its parts (" label=\"Wave 12\"") to the
// line of its object.
class SnapshotDescribed {
public:
    virtual ~SnapshotDescribed() = default;
    virtual void DescribeForSnapshot(std::string& line) const = 0;
};

// A text picture of a hierarchy for golden tests of screens: one line per object, indented by depth,
// with its name, "(inactive)" for an object that is not active itself, and what its components show
// (rect, label texts, fills, animator parameters, ...). The children of an inactive object are left out.
// Numbers are written with two decimals in the invariant form.
class HierarchySnapshot {
public:
    static std::string Of(const GameObject& root);
    // Every root object of the scene, in order.
    static std::string Of(const Scene& scene);
    // Every loaded scene, each headed by "# <name>", then the kept-alive objects under
    // "# DontDestroyOnLoad" when there are any.
    static std::string Of(const World& world);

    // Helpers for the components' parts.
    static void AppendNumber(std::string& line, float value);
    static void AppendVector(std::string& line, Vector2 value);
    static void AppendColor(std::string& line, const Color& value);
    // The text in double quotes, with line breaks and quotes escaped.
    static void AppendQuoted(std::string& line, std::string_view text);
};

} // namespace engine
