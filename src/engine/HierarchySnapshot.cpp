/*
 * Turns live objects into text by walking the hierarchy depth first, parents before children, and
 * appending everything to one output string. The three Of overloads share one recursive walk: an
 * object starts it at depth 0, a scene starts it for each of its roots, and a world writes a
 * heading per scene before doing the same. Components add their own parts through
 * SnapshotDescribed and can use the Append helpers, so that numbers and vectors are written alike
 * on every line.
 */
#include "engine/HierarchySnapshot.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Two of the four corners stand for the rectangle, and only their x and y are written, so a move
// in depth alone does not show. An object without a rect transform gets no rect part.
void DescribeRect(const GameObject& object, std::string& line) {
    const RectTransform* rect = RectTransform::Of(object);
    if (rect == nullptr) {
        return;
    }
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    line += " rect=";
    HierarchySnapshot::AppendVector(line, corners[0]);
    line += '-';
    HierarchySnapshot::AppendVector(line, corners[2]);
}

void DescribeObject(const GameObject& object, int depth, std::string& out) {
    // Two spaces per level: a grandchild of the root, at depth 2, is indented by four.
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += object.Name();
    // Returns before the rect, the components and the children, so changes below an inactive
    // object leave the snapshot as it was.
    if (!object.activeSelf()) {
        line += " (inactive)";
        out += line;
        out += '\n';
        return;
    }
    DescribeRect(object, line);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (const auto* described = dynamic_cast<const SnapshotDescribed*>(&object.GetComponentAt(i))) {
            described->DescribeForSnapshot(line);
        }
    }
    out += line;
    out += '\n';
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        DescribeObject(transform.GetChild(i)->gameObject(), depth + 1, out);
    }
}

} // namespace

std::string HierarchySnapshot::Of(const GameObject& root) {
    std::string out;
    DescribeObject(root, 0, out);
    return out;
}

std::string HierarchySnapshot::Of(const Scene& scene) {
    std::string out;
    for (const GameObject* root : scene.GetRootGameObjects()) {
        DescribeObject(*root, 0, out);
    }
    return out;
}

std::string HierarchySnapshot::Of(const World& world) {
    std::string out;
    const auto describe = [&out](const Scene& scene) {
        out += "# ";
        out += scene.name();
        out += '\n';
        out += Of(scene);
    };
    const SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        describe(scenes.GetSceneAt(i));
    }
    // The overlay canvas and the loading screen live there.
    const Scene keptAlive = scenes.KeptAliveScene();
    // A loaded scene without roots still gets its heading; the kept-alive scene is left out when
    // it has none.
    if (!keptAlive.GetRootGameObjects().empty()) {
        describe(keptAlive);
    }
    return out;
}

void HierarchySnapshot::AppendNumber(std::string& line, float value) {
    // to_chars would spell these "nan" and "inf", so they are written by hand.
    if (!std::isfinite(value)) {
        line += std::isnan(value) ? "NaN" : (value > 0.0f ? "Infinity" : "-Infinity");
        return;
    }
    // Negative zero after rounding reads as 0.
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // Large enough for any float: the greatest has 39 digits before the point, and sign, point and
    // two decimals make 43 characters.
    char buffer[64];
    // to_chars ignores the locale, so the decimal mark is a point everywhere. For example, -0.004
    // rounds to -0.0, which equals 0.0 and is written as 0.00.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), rounded == 0.0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 2);
    line.append(buffer, result.ptr);
}

void HierarchySnapshot::AppendVector(std::string& line, Vector2 value) {
    line += '(';
    AppendNumber(line, value.x);
    line += ", ";
    AppendNumber(line, value.y);
    line += ')';
}

void HierarchySnapshot::AppendColor(std::string& line, const Color& value) {
    line += "rgba(";
    AppendNumber(line, value.r);
    line += ", ";
    AppendNumber(line, value.g);
    line += ", ";
    AppendNumber(line, value.b);
    line += ", ";
    AppendNumber(line, value.a);
    line += ')';
}

void HierarchySnapshot::AppendQuoted(std::string& line, std::string_view text) {
    line += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            line += "\\\"";
            break;
        // Escaped too, so that a typed backslash followed by n differs from a real line break.
        case '\\':
            line += "\\\\";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += c;
        }
    }
    line += '"';
}

} // namespace engine
