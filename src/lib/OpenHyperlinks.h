#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace vyr {

// A rich-text label whose links (<link="address">words</link>) open their address when clicked.
class OpenHyperlinks : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    struct Link {
        std::string address;
        // Where the link's words lie in the label's plain text.
        std::size_t first = 0;
        std::size_t end = 0;
    };

    // The camera the click tests use (none for a screen-space canvas).
    engine::Ref<engine::Camera> m_Camera;
    // The label, its own when not set.
    engine::Ref<engine::Text> textUI;

    // The links of the label's text, in order.
    std::vector<Link> Links() const;
    // The link under the screen point; none off the label or between links. The label is read as one
    // line spread over its width, which is what the consent popup's short text is.
    const Link* LinkAt(engine::Vector2 screenPoint, std::vector<Link>& links) const;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    engine::Text* Label() const;
};

} // namespace vyr
