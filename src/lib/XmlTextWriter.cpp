/*
 * Builds XML text by appending straight to a byte buffer, in the layout the pugixml document
 * writer would give. An element opens with its start tag, and the buffer offset just after its ">"
 * is kept until the element ends, when it tells whether any content followed. Attributes may come
 * after child elements are already written, so they are inserted back at the stored place of the
 * ">". Values that need a real document are printed from one at the right depth.
 */
#include "lib/XmlTextWriter.h"

#include "lib/XmlUtility.h"

#include <cstring>

namespace vyr {

namespace {

// Numbers, names and dates: checked byte by byte rather than by the long texts' scan.
constexpr std::size_t ShortText = 48;
// Room for a small record's text, so that it is not copied while it grows.
constexpr std::size_t FirstReserve = 4096;

void Append(Bytes& out, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    out.insert(out.end(), bytes, bytes + text.size());
}

// Nothing in the text that the writer escapes or checks: it goes out as it is.
bool Plain(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A carriage return fails this test too, because it must go out as a reference. Quotes
        // pass, since only attribute values escape them.
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte >= 0x80 || byte == '&' || byte == '<' ||
            byte == '>') {
            return false;
        }
    }
    return true;
}

void Indent(Bytes& out, unsigned int depth) {
    out.insert(out.end(), depth, static_cast<std::uint8_t>('\t'));
}

// An attribute value as the document writer escapes it (">" stays as it is).
void AppendAttributeEscaped(Bytes& out, std::string_view text) {
    // Unescaped bytes are copied in runs. For a&b the run "a" goes out at the "&", then the
    // escape, and run moves to 2, so the last Append adds "b".
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::string_view escaped;
        char reference[6] = {'&', '#', '0', '0', ';', '\0'};
        switch (byte) {
        case '&':
            escaped = "&amp;";
            break;
        case '<':
            escaped = "&lt;";
            break;
        case '"':
            escaped = "&quot;";
            break;
        default:
            if (byte >= 0x20) {
                // Goes on with the loop, not the switch, so the current run just grows.
                continue;
            }
            // Two digits are enough below 32: a tab gives &#09; and a line feed &#10;, which keeps
            // a reader from turning them into blanks.
            reference[2] = static_cast<char>('0' + byte / 10);
            reference[3] = static_cast<char>('0' + byte % 10);
            escaped = std::string_view(reference, 5);
        }
        Append(out, text.substr(run, at - run));
        Append(out, escaped);
        run = at + 1;
    }
    Append(out, text.substr(run));
}

} // namespace

void XmlTextWriter::AppendBom(Bytes& out) {
    out.reserve(out.size() + FirstReserve);
    Append(out, "\xEF\xBB\xBF");
}

void XmlTextWriter::StartTag(unsigned int depth, const char* name) {
    if (depth > 0) {
        out_.push_back('\n');
        Indent(out_, depth);
    }
    out_.push_back('<');
    Append(out_, name);
}

std::size_t XmlTextWriter::EndOfStartTag() {
    out_.push_back('>');
    return out_.size();
}

// `content` must be the offset just past this element's ">". An unchanged size means that ">" is
// the last byte, so <name> can be turned into <name /> by dropping it.
void XmlTextWriter::EndTag(unsigned int depth, const char* name, std::size_t content) {
    if (out_.size() == content) {
        out_.pop_back();
        Append(out_, " />");
        return;
    }
    out_.push_back('\n');
    Indent(out_, depth);
    Append(out_, "</");
    Append(out_, name);
    out_.push_back('>');
}

void XmlTextWriter::TextElement(unsigned int depth, const char* name, const std::string& text,
                                std::string_view where) {
    StartTag(depth, name);
    if (text.empty()) {
        Append(out_, " />");
        return;
    }
    // No line break or tabs go around the text, because a reader would take them as part of the
    // value.
    out_.push_back('>');
    // The length is tested first, so a long text is not scanned here and then again by AppendText.
    if (text.size() <= ShortText && Plain(text)) {
        Append(out_, text);
    } else {
        XmlRecordWriter::AppendText(out_, text, where);
    }
    Append(out_, "</");
    Append(out_, name);
    out_.push_back('>');
}

// With "<a>" in the buffer, tagEnd 2 and depth 0, the attribute x="1" takes 7 bytes with its line
// break and tab: the ">" moves from 2 to 9, and so does tagEnd.
void XmlTextWriter::AttributeText(unsigned int depth, const char* name, const std::string& text,
                                  std::size_t& tagEnd) {
    Bytes attribute;
    attribute.push_back('\n');
    Indent(attribute, depth + 1);
    Append(attribute, name);
    Append(attribute, "=\"");
    AppendAttributeEscaped(attribute, text);
    attribute.push_back('"');
    // Elements named before it are already written after the start tag: they move along.
    const std::size_t after = out_.size() - tagEnd;
    // The resize may move the buffer, so data() is taken only afterwards and the place is kept as
    // an offset. The memmove is needed because the old and new ranges can overlap.
    out_.resize(out_.size() + attribute.size());
    std::memmove(out_.data() + tagEnd + attribute.size(), out_.data() + tagEnd, after);
    std::memcpy(out_.data() + tagEnd, attribute.data(), attribute.size());
    tagEnd += attribute.size();
}

void XmlTextWriter::AppendSubtree(unsigned int depth, const pugi::xml_document& document) {
    const pugi::xml_node element = document.first_child();
    if (!element) {
        return;
    }
    // Printing an element starts with its indentation but no line break, so the break is added
    // here. The top element follows the byte-order mark directly.
    if (depth > 0) {
        out_.push_back('\n');
    }
    XmlUtility::WriteElement(element, depth, out_);
}

} // namespace vyr
