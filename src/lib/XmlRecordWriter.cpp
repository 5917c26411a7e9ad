/*
 * Escapes text for XML while copying it to the output in long runs. A table sorts bytes into
 * kinds, SkipPlain finds the next byte that needs attention, and AppendEscapedIfAllowed copies the
 * run before it and escapes or refuses it. AppendText tries the text as it is and asks for a
 * replacement only after a refusal.
 */
#include "lib/XmlRecordWriter.h"

#include "engine/ByteWords.h"

#include <algorithm>
#include <array>

namespace vyr {

namespace {

enum class ByteKind : std::uint8_t { plain, escaped, forbidden, maybeForbidden };

constexpr std::array<ByteKind, 256> ByteKinds() {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 0x20; ++c) {
        kinds[static_cast<std::size_t>(c)] = ByteKind::forbidden;
    }
    kinds['\t'] = ByteKind::plain;
    kinds['\n'] = ByteKind::plain;
    // XML parsers turn a bare carriage return into a line feed, so it is written as a character
    // reference to survive reading.
    for (const char c : {'\r', '&', '<', '>'}) {
        kinds[static_cast<unsigned char>(c)] = ByteKind::escaped;
    }
    kinds[0xEF] = ByteKind::maybeForbidden; // U+FFFE and U+FFFF start with it
    return kinds;
}

constexpr std::array<ByteKind, 256> kByteKinds = ByteKinds();

std::string_view Escape(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        // Only the carriage return is left here, as the table marks just these four bytes as
        // escaped.
        return "&#13;";
    }
}

void Append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// The first byte from `at` on that is not plain, or the end.
std::size_t SkipPlain(std::string_view text, std::size_t at) {
    using engine::ByteBlocks;
    using engine::ByteWords;
    for (;;) {
        // The wide steps only rule text out: a tab or newline also stops them, being below 0x20,
        // though it is plain.
        while (at + ByteBlocks::size <= text.size() &&
               !ByteBlocks::AnyBelowOr<'&', '<', '>', 0xEF>(text.data() + at, 0x20)) {
            at += ByteBlocks::size;
        }
        while (at + ByteWords::size <= text.size()) {
            const std::uint64_t word = ByteWords::Load(text.data() + at);
            if (ByteWords::AnyBelow(word, 0x20) || ByteWords::Any(word, '&') || ByteWords::Any(word, '<') ||
                ByteWords::Any(word, '>') || ByteWords::Any(word, 0xEF)) {
                break;
            }
            at += ByteWords::size;
        }
        // Checks at most one word's bytes singly, then returns to the wide steps. This gets past
        // tabs and newlines that stopped them, and also handles a tail shorter than a word.
        const std::size_t stop = std::min(at + ByteWords::size, text.size());
        for (; at < stop; ++at) {
            if (kByteKinds[static_cast<unsigned char>(text[at])] != ByteKind::plain) {
                return at;
            }
        }
        if (at == text.size()) {
            return at;
        }
    }
}

// Appends the escaped text; false (with `out` as it was) when it holds a character XML cannot hold.
bool AppendEscapedIfAllowed(Bytes& out, std::string_view text) {
    const std::size_t start = out.size();
    // Start of the text not yet copied. For "a<b" the stop at 1 writes "a" and "&lt;" and moves
    // this to 2, and "b" follows after the loop.
    std::size_t run = 0;
    for (std::size_t at = SkipPlain(text, 0); at < text.size(); at = SkipPlain(text, at + 1)) {
        const ByteKind kind = kByteKinds[static_cast<unsigned char>(text[at])];
        if (kind == ByteKind::maybeForbidden) {
            if (at + 2 < text.size() && text[at + 1] == '\xBF' &&
                (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
                out.resize(start);
                return false;
            }
            // Other characters starting with this byte are allowed; run stays put, so they are
            // copied with their surroundings.
            continue;
        }
        if (kind == ByteKind::forbidden) {
            out.resize(start);
            return false;
        }
        Append(out, text.substr(run, at - run));
        Append(out, Escape(text[at]));
        run = at + 1;
    }
    Append(out, text.substr(run));
    return true;
}

} // namespace

void XmlRecordWriter::AppendText(Bytes& out, const std::string& text, std::string_view where) {
    if (!AppendEscapedIfAllowed(out, text)) {
        std::string replaced;
        // The failed attempt restored the output's length, so nothing is written twice.
        AppendEscapedIfAllowed(out, RecordText::ForXml(text, replaced, where));
    }
}

} // namespace vyr
