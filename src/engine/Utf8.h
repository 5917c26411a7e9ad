#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text is UTF-8 throughout; these count and cut it by characters (code points), not bytes.
class Utf8 {
public:
    // The code points of the text; none when it is not valid UTF-8 (a stray or missing continuation
    // byte, an overlong form, a surrogate or a value above U+10FFFF).
    static std::optional<std::vector<char32_t>> Decode(std::string_view text);
    // Characters of the text: every byte but the continuation bytes counts.
    static std::size_t CountCharacters(std::string_view text);
    // The text without its last character (nothing for an empty text).
    static void EraseLastCharacter(std::string& text);
    // The first `count` characters of the text.
    static std::string_view Prefix(std::string_view text, std::size_t count);

private:
    static bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }
};

} // namespace engine
