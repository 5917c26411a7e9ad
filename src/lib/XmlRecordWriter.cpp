#include "lib/XmlRecordWriter.h"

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
        return "&#13;";
    }
}

void Append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// Appends the escaped text; false (with `out` as it was) when it holds a character XML cannot hold.
bool AppendEscapedIfAllowed(Bytes& out, std::string_view text) {
    const std::size_t start = out.size();
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const ByteKind kind = kByteKinds[static_cast<unsigned char>(text[at])];
        if (kind == ByteKind::plain) {
            continue;
        }
        if (kind == ByteKind::maybeForbidden) {
            if (at + 2 < text.size() && text[at + 1] == '\xBF' &&
                (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
                out.resize(start);
                return false;
            }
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
        AppendEscapedIfAllowed(out, RecordText::ForXml(text, replaced, where));
    }
}

void XmlRecordWriter::AppendTextElement(Bytes& out, std::string_view indent, const char* name,
                                        const std::string& text, std::string_view where) {
    Append(out, indent);
    out.push_back('<');
    Append(out, name);
    if (text.empty()) {
        Append(out, " />\n");
        return;
    }
    out.push_back('>');
    AppendText(out, text, where.empty() ? std::string_view(name) : where);
    Append(out, "</");
    Append(out, name);
    Append(out, ">\n");
}

} // namespace vyr
