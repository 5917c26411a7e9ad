#pragma once

#include <string>
#include <string_view>

namespace vyr {

// Marks a field as a link to a scene object, grouped under "Scene Links " in the editor's inspector.
// It has no effect in the game.
struct SceneLinkAttribute {
    enum class InfoMessageType { None, Info, Warning, Error };
    static constexpr std::string_view titleSceneLink = "Scene Links ";

    explicit SceneLinkAttribute(int groupOrder) : order(groupOrder) {}
    SceneLinkAttribute(bool isExpanded, int groupOrder) : order(groupOrder), expanded(isExpanded) {}

    bool Optional = false;
    std::string ErrorMessage;
    InfoMessageType MessageType = InfoMessageType::Error;
    int order = 0;
    bool expanded = false;
};

} // namespace vyr
