/*
 * Reads UTF-8 by telling lead bytes from continuation bytes. Decode checks each sequence in full
 * and gives up on the first bad one, while the counting and cutting methods look only at the kind
 * of each byte and do not validate.
 */
#include "engine/Utf8.h"

namespace engine {

namespace {

// The length of a sequence from its lead byte; 0 for a byte that cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80u) {
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF, so
    // both fall through to 0.
    if (lead >= 0xC2u && lead <= 0xDFu) {
        return 2;
    }
    if (lead >= 0xE0u && lead <= 0xEFu) {
        return 3;
    }
    if (lead >= 0xF0u && lead <= 0xF4u) {
        return 4;
    }
    return 0;
}

} // namespace

std::optional<std::vector<char32_t>> Utf8::Decode(std::string_view text) {
    // The smallest code point that needs each length, indexed by length; a smaller result is an
    // overlong form.
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<char32_t> points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // The shifted mask keeps the lead's payload bits. For E2 82 AC it leaves 0x2, and the loop
        // makes 0x82 and then 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(next)) {
                return std::nullopt;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        if (point < minimum[length] || point > 0x10FFFFu || (point >= 0xD800u && point <= 0xDFFFu)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

std::size_t Utf8::CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += IsContinuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    }
    return count;
}

void Utf8::EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!IsContinuation(last)) {
            return;
        }
    }
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only lead bytes advance seen, so the cut falls just before character number count and
        // never inside one; a count beyond the end returns the whole text.
        if (!IsContinuation(static_cast<unsigned char>(text[i])) && seen++ == count) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace engine
