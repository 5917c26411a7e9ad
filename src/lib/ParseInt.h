#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vyr {

// The whole text as a decimal integer; none for an empty text, trailing characters or overflow.
inline std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace vyr
