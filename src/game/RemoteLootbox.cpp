/*
 * Turns a box into Base64 text and back.
 */
#include "game/RemoteLootbox.h"

#include "lib/SerializationExtensions.h"

namespace vyr {

std::string RemoteLootbox::ToPayload() const {
    return SerializationExtensions::SerializeToBase64(*this, false, nullptr);
}

std::optional<RemoteLootbox> RemoteLootbox::FromPayload(const std::string& text) {
    std::optional<RemoteLootbox> box =
        SerializationExtensions::DeserializeFromBase64<std::optional<RemoteLootbox>>(text, std::nullopt,
                                                                                     false, nullptr);
    // The box takes the text it was read from as its payload, so ID() returns exactly the text
    // that was passed in.
    if (box) {
        box->payload = text;
    }
    return box;
}

} // namespace vyr
