/*
 * Finds the links in a label's rich text and opens the address of the one that was clicked. A
 * click is turned into a position in the label's rectangle, then into a character index in the
 * plain text, which is compared with the ranges gathered by Links. The text is parsed again for
 * each click, so no link list has to be kept in step with the label.
 */
#include "lib/OpenHyperlinks.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"

#include <optional>
#include <string_view>

namespace vyr {

namespace {
constexpr std::string_view LinkOpen = "<link=\"";
constexpr std::string_view LinkClose = "</link>";
} // namespace

engine::Text* OpenHyperlinks::Label() const {
    return textUI ? textUI.get() : gameObject().GetComponent<engine::Text>();
}

// Counts in plain only the characters outside tags, so ranges match the displayed text. For Go
// <link="u">here</link> the address is u, first is 3 and end is 7, one past the last character. A
// link that is never closed is left out.
std::vector<OpenHyperlinks::Link> OpenHyperlinks::Links() const {
    std::vector<Link> links;
    const engine::Text* label = Label();
    if (label == nullptr) {
        return links;
    }
    const std::string& text = label->text();
    std::size_t plain = 0;
    std::optional<Link> open;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, LinkOpen.size(), LinkOpen) == 0) {
            const std::size_t quote = text.find('"', i + LinkOpen.size());
            const std::size_t close = quote == std::string::npos ? quote : text.find('>', quote);
            if (close != std::string::npos) {
                open = Link{text.substr(i + LinkOpen.size(), quote - i - LinkOpen.size()), plain, plain};
                i = close + 1;
                continue;
            }
        }
        if (text.compare(i, LinkClose.size(), LinkClose) == 0 && open) {
            open->end = plain;
            links.push_back(std::move(*open));
            // A moved-from optional still holds a value, so without the reset a stray closing tag
            // would add a second entry.
            open.reset();
            i += LinkClose.size();
            continue;
        }
        // Other tags take no room in the plain text. A '<' with no '>' after it counts as an
        // ordinary character.
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        ++plain;
        ++i;
    }
    return links;
}

// The result points into links, so it is valid only while the caller keeps that vector alive and
// unchanged.
const OpenHyperlinks::Link* OpenHyperlinks::LinkAt(engine::Vector2 screenPoint,
                                                   std::vector<Link>& links) const {
    links = Links();
    const engine::Text* label = Label();
    const engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    if (label == nullptr || rect == nullptr || links.empty()) {
        return nullptr;
    }
    // The label's canvas knows how it is seen; m_Camera stands in for a label without one.
    const engine::Canvas* canvas = engine::Canvas::Find(gameObject());
    const engine::Camera* camera = canvas != nullptr ? canvas->eventCamera() : m_Camera.get();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera,
                                                                          local)) {
        return nullptr;
    }
    const engine::Rect r = rect->rect();
    if (r.width <= 0.0f || local.x < r.xMin() || local.x > r.xMax()) {
        return nullptr;
    }
    const std::size_t length = label->PlainText().size();
    // With 7 characters over a width of 140 from -70, a click at 20 gives 90 / 140 * 7 = 4.5, so
    // index 4.
    const auto at = static_cast<std::size_t>((local.x - r.xMin()) / r.width * static_cast<float>(length));
    for (const Link& link : links) {
        if (at >= link.first && at < link.end) {
            return &link;
        }
    }
    return nullptr;
}

void OpenHyperlinks::OnPointerClick(engine::PointerEventData& eventData) {
    std::vector<Link> links;
    if (const Link* link = LinkAt(eventData.position, links)) {
        engine::Application::OpenURL(link->address);
    }
}

} // namespace vyr
