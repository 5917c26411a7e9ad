/*
 * Parses, prints and searches pugixml documents, with one set of format and parse flags shared by
 * all reading and writing. Text goes out through a small writer that appends to a byte vector and
 * changes carriage returns on the way. Packed documents pass through Base64, an unpacking step and
 * the parser, and the same steps backwards when written. The search and replace helpers are built
 * on XPath queries that give an empty result for a bad expression.
 */
#include "lib/XmlUtility.h"

#include "lib/DevLog.h"
#include "lib/SerializationExtensions.h"

#include <algorithm>

namespace vyr {

namespace {

// The writer leaves a carriage return in text raw, which a conforming reader turns into a line feed:
// it goes out as a character reference. Raw ones come only from text (names never hold one, and
// attribute values are escaped by the writer).
struct AppendingWriter : pugi::xml_writer {
    explicit AppendingWriter(Bytes& target) : out(target) {}
    // pugixml hands over the text in chunks. A carriage return is a single byte, so no chunk
    // border can split it and each chunk can be handled alone: "a\rb" becomes "a&#13;b".
    void write(const void* data, std::size_t size) override {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        const auto* end = bytes + size;
        while (bytes != end) {
            const auto* cr = static_cast<const std::uint8_t*>(std::memchr(bytes, '\r', end - bytes));
            if (cr == nullptr) {
                out.insert(out.end(), bytes, end);
                return;
            }
            out.insert(out.end(), bytes, cr);
            constexpr std::string_view reference = "&#13;";
            out.insert(out.end(), reference.begin(), reference.end());
            bytes = cr + 1;
        }
    }
    Bytes& out;
};

// An empty prefix matches every text, and a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Standard end-of-line handling (a carriage return in a value is written as a reference); a value of
// only blanks is kept.
constexpr unsigned int ParseFlags = pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata_single;
constexpr unsigned int FormatFlags = pugi::format_indent | pugi::format_indent_attributes |
                                     pugi::format_write_bom | pugi::format_no_declaration;

// xNode serves both as the last step of the XPath and as the start of the node's name, so it has
// to be a plain name: with a predicate such as item[1], or with *, the query may find nodes but
// the name test drops them.
std::vector<pugi::xml_node> SelectedByPrefix(const pugi::xml_node& document, const std::string& xPath,
                                             const std::string& xNode) {
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node& found : XmlUtility::FindNodes(document, xPath + "/" + xNode)) {
        // A result that is an attribute has an empty node() and is left out.
        if (found.node() && StartsWith(found.node().name(), xNode)) {
            nodes.push_back(found.node());
        }
    }
    return nodes;
}

} // namespace

// The tab must stay the same as the one XmlTextWriter indents with, or the two ways of writing a
// record give different text.
const XmlUtility::Settings XmlUtility::XML_SETTINGS{"\t", FormatFlags, ParseFlags};

pugi::xml_document XmlUtility::CreateXmlReader(std::string_view xmlFile) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = Parse(xmlFile, document);
    if (!result) {
        throw RecordReadError(ParseErrorText(result));
    }
    return document;
}

// load_buffer copies the bytes, so the document may outlive `xml`. After a failed parse the
// document still holds the nodes read up to the error, which ReadCutShort depends on.
pugi::xml_parse_result XmlUtility::Parse(std::string_view xml, pugi::xml_document& document) {
    return document.load_buffer(xml.data(), xml.size(), XML_SETTINGS.parseFlags, pugi::encoding_utf8);
}

std::string XmlUtility::ParseErrorText(const pugi::xml_parse_result& result) {
    return std::string("not XML: ") + result.description() + " at byte " + std::to_string(result.offset);
}

// Searches the source text itself, because the parsed tree does not show whether an end tag was
// there. In "<a><b>x</b><c" the tag "</b" is found at byte 7 and followed by ">", so b counts as
// closed; "</a" is not found, so a does not.
bool XmlUtility::ClosedBefore(pugi::xml_node element, std::string_view xml, std::ptrdiff_t offset) {
    const std::ptrdiff_t start = element.offset_debug();
    // Text nodes return false here, so ReadCutShort removes a last child that is text, as it may
    // be cut off.
    if (start < 0 || element.type() != pugi::node_element) {
        return false;
    }
    const std::string endTag = std::string("</") + element.name();
    // A negative offset would become a huge limit in the cast, so it is raised to 0.
    const auto limit = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
    for (std::size_t at = xml.find(endTag, static_cast<std::size_t>(start));
         at != std::string_view::npos && at + endTag.size() <= limit && at + endTag.size() < xml.size();
         at = xml.find(endTag, at + 1)) {
        // The name must end here: "</item" also matches the start of "</items>", and then the
        // search goes on.
        const char next = xml[at + endTag.size()];
        if (next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r') {
            return true;
        }
    }
    return false;
}

// Walks the descendants depth first, so a parent is met before its children. The result is an
// empty node when nothing matches.
pugi::xml_node XmlUtility::FirstElementNamed(const pugi::xml_node& document, const char* name) {
    return document.find_node([name](pugi::xml_node node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
    });
}

pugi::xml_document XmlUtility::CreateXmlReader(const Bytes& ms) {
    return CreateXmlReader(std::string_view(reinterpret_cast<const char*>(ms.data()), ms.size()));
}

void XmlUtility::Write(const pugi::xml_document& document, Bytes& file) {
    // The size before writing guards the bytes that were already in `file`: a line break at their
    // end stays when nothing is added.
    const std::size_t before = file.size();
    AppendingWriter writer(file);
    document.save(writer, XML_SETTINGS.indent, XML_SETTINGS.formatFlags, pugi::encoding_utf8);
    // The format ends at the last tag.
    if (file.size() > before && file.back() == '\n') {
        file.pop_back();
    }
}

void XmlUtility::WriteElement(const pugi::xml_node& element, unsigned int depth, Bytes& file) {
    const std::size_t before = file.size();
    AppendingWriter writer(file);
    // The byte-order mark belongs only at the head of a whole text, and this element may land in
    // the middle of one.
    element.print(writer, XML_SETTINGS.indent, XML_SETTINGS.formatFlags & ~pugi::format_write_bom,
                  pugi::encoding_utf8, depth);
    if (file.size() > before && file.back() == '\n') {
        file.pop_back();
    }
}

std::unique_ptr<pugi::xml_document> XmlUtility::XMLFromBase64(const std::string& dataB64String,
                                                              bool compressed, const AESKey* encryption) {
    if (dataB64String.empty()) {
        return nullptr;
    }
    // Decoding stays outside the try, so bad Base64 throws to the caller, while a failure to
    // unpack or parse gives null.
    const Bytes data = SerializationExtensions::FromStringBase64(dataB64String);
    try {
        return std::make_unique<pugi::xml_document>(
            CreateXmlReader(SerializationExtensions::UnpackXml(data, compressed, encryption)));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The reverse of XMLFromBase64, which needs the same compression and key settings to read the
// result. The empty text returned on failure gives null there.
std::string XmlUtility::XMLToBase64Array(const pugi::xml_document& document, bool compress,
                                         const AESKey* encrypt) {
    try {
        Bytes bytes;
        Write(document, bytes);
        SerializationExtensions::PackXml(bytes, compress, encrypt);
        return SerializationExtensions::ToStringBase64(bytes);
    } catch (const std::exception& e) {
        DevLog::LogException(e);
        return {};
    }
}

pugi::xpath_node_set XmlUtility::FindNodes(const pugi::xml_node& document, const std::string& pathList) {
    try {
        // pugixml throws for an expression it cannot compile. The caller gets an empty set and
        // cannot tell that from a query without matches.
        return document.select_nodes(pathList.c_str());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

pugi::xml_node XmlUtility::FindNode(const pugi::xml_node& document, const std::string& pathNode) {
    try {
        // An expression that selects an attribute also gives an empty node, since node() is set
        // only for node results.
        return document.select_node(pathNode.c_str()).node();
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

// The prefix only selects the attribute; the whole value is returned, prefix included. An
// attribute with an empty value and an empty findSignature gives an empty string, which differs
// from none.
std::optional<std::string> XmlUtility::ReadValueInAttribute(const pugi::xml_node& node,
                                                            const std::string& attributeName,
                                                            const std::string& findSignature) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (attributeName == attribute.name() && StartsWith(attribute.value(), findSignature)) {
            return std::string(attribute.value());
        }
    }
    return std::nullopt;
}

std::optional<std::string> XmlUtility::ReadAttributeValue(const pugi::xml_node& document,
                                                          const std::string& xPath, const std::string& xNode,
                                                          const std::string& attribute,
                                                          const std::string& find) {
    // Nodes without a fitting attribute are passed over, so the value may come from a later node
    // than the first one selected.
    for (const pugi::xml_node& node : SelectedByPrefix(document, xPath, xNode)) {
        if (auto value = ReadValueInAttribute(node, attribute, find)) {
            return value;
        }
    }
    return std::nullopt;
}

// The node is a handle, so the change lands in the document it belongs to. The new value replaces
// the whole old one, not just the prefix: with signature "v1:" and new value "x", "v1:abc" becomes
// "x".
bool XmlUtility::ReplaceValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                         const std::string& replaceSignature, const std::string& newValue) {
    bool replaced = false;
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (attributeName == attribute.name() && StartsWith(attribute.value(), replaceSignature)) {
            attribute.set_value(newValue.c_str());
            replaced = true;
        }
    }
    return replaced;
}

bool XmlUtility::ReplaceAttributeValue(const pugi::xml_node& document, const std::string& xPath,
                                       const std::string& xNode, const std::string& attribute,
                                       const std::string& findReplace, const std::string& newValue) {
    bool replaced = false;
    for (const pugi::xml_node& node : SelectedByPrefix(document, xPath, xNode)) {
        // The call stands left of the || so that it runs for every node. The other way round, the
        // first replacement would stop the rest from being changed.
        replaced = ReplaceValueInAttribute(node, attribute, findReplace, newValue) || replaced;
    }
    return replaced;
}

bool XmlUtility::ChangeNode(const pugi::xml_node& document, const std::string& pathNode,
                            const std::string& innerText) {
    pugi::xml_node node = FindNode(document, pathNode);
    // Only a node without children is filled: <a /> becomes <a>text</a>, while <a>old</a> is left
    // alone and gives false, as does a path that finds nothing.
    if (!node || node.first_child()) {
        return false;
    }
    return node.text().set(innerText.c_str());
}

std::optional<DateTime> XmlUtility::GetDateTime(const pugi::xml_node& element) {
    if (!element) {
        return std::nullopt;
    }
    // child_value gives an empty string, not null, for an element without text, so reading its
    // first character is valid.
    const char* text = element.child_value();
    if (*text == '\0') {
        return std::nullopt;
    }
    return DateTime::ParseIso(text);
}

} // namespace vyr
