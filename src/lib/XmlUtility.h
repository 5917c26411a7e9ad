#pragma once

#include "lib/AESEncryptor.h"
#include "lib/XmlRecordReader.h"
#include "lib/XmlRecordWriter.h"
#include "lib/XmlTextWriter.h"

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// XML text of records: UTF-8 with a byte-order mark, no declaration, tab indentation, each attribute
// on its own line, no namespace declarations. Reading takes fragments (several top-level elements).
class XmlUtility {
public:
    struct Settings {
        const char* indent;
        unsigned int formatFlags;
        unsigned int parseFlags;
    };
    static const Settings XML_SETTINGS;

    // Throws RecordReadError when the bytes are not well-formed XML.
    static pugi::xml_document CreateXmlReader(std::string_view xmlFile);
    static pugi::xml_document CreateXmlReader(const Bytes& ms);

    // Appends the document's text to `file` with XML_SETTINGS.
    static void Write(const pugi::xml_document& document, Bytes& file);
    // Appends one element's text as Write writes it at that depth, without the line break after it.
    static void WriteElement(const pugi::xml_node& element, unsigned int depth, Bytes& file);

    // The text Write gives the document SerializeToXML builds, written without the document.
    template <class T>
    static void ObjectToXMLStream(const T& obj, Bytes& file) {
        const std::size_t before = file.size();
        try {
            XmlTextWriter::WriteDocument(obj, XmlTypeName<T>(), file);
        } catch (...) {
            file.resize(before); // a value that cannot be written adds nothing
            throw;
        }
    }

    // Appends the object's element under `writer`: named after its type, or `root` when given.
    template <class T>
    static void SerializeToXML(const T& obj, pugi::xml_node writer, const char* root = nullptr) {
        XmlRecordWriter::WriteElement(writer, root ? root : XmlTypeName<T>(), obj);
    }

    // Reads the first element named after T, in document order, into ret (a fresh T); none leaves
    // ret as it was. Throws RecordReadError for text that does not fit. A type that can read a cut-off
    // element (a dictionary) keeps what was whole before text that breaks off inside it.
    template <class T>
    static void DeserializeXML(T& ret, const Bytes& stream) {
        const std::string_view xml(reinterpret_cast<const char*>(stream.data()), stream.size());
        pugi::xml_document document;
        const pugi::xml_parse_result result = Parse(xml, document);
        if (!result) {
            if constexpr (ReadsCutShort<Held<T>>) {
                if (ReadCutShort(ret, document, xml, result)) {
                    return;
                }
            }
            throw RecordReadError(ParseErrorText(result));
        }
        DeserializeXML(ret, document);
    }

    template <class T>
    static void DeserializeXML(T& ret, const pugi::xml_document& reader) {
        if (const pugi::xml_node element = FirstElementNamed(reader, XmlTypeName<T>())) {
            T read{};
            XmlRecordReader::ReadElement(element, read);
            ret = std::move(read);
        }
    }

private:
    // The type inside an optional, or the type itself.
    template <class T>
    struct HeldType {
        using Type = T;
    };
    template <class T>
    struct HeldType<std::optional<T>> {
        using Type = T;
    };
    template <class T>
    using Held = typename HeldType<T>::Type;

    template <class T>
    static T& HeldIn(T& value) {
        return value;
    }
    template <class T>
    static T& HeldIn(std::optional<T>& value) {
        return value.emplace();
    }

    template <class T>
    static constexpr bool ReadsCutShort = requires(T& value, pugi::xml_node element,
                                                   const std::string& reason) {
        value.ReadCutShortXml(element, reason);
    };

    // The text broke off at the parse error: when that lies inside T's element, what is whole of it is
    // read (a last child that did not close goes first). False when the element is not there.
    template <class T>
    static bool ReadCutShort(T& ret, pugi::xml_document& document, std::string_view xml,
                             const pugi::xml_parse_result& result) {
        pugi::xml_node element = FirstElementNamed(document, XmlTypeName<T>());
        if (!element) {
            return false;
        }
        if (ClosedBefore(element, xml, result.offset)) {
            DeserializeXML(ret, document);
            return true;
        }
        const pugi::xml_node last = element.last_child();
        if (last && !ClosedBefore(last, xml, result.offset)) {
            element.remove_child(last);
        }
        T read{};
        HeldIn(read).ReadCutShortXml(element, ParseErrorText(result));
        ret = std::move(read);
        return true;
    }

    static pugi::xml_parse_result Parse(std::string_view xml, pugi::xml_document& document);
    static std::string ParseErrorText(const pugi::xml_parse_result& result);
    // Whether the element's end tag lies in the text before `offset`.
    static bool ClosedBefore(pugi::xml_node element, std::string_view xml, std::ptrdiff_t offset);
    static pugi::xml_node FirstElementNamed(const pugi::xml_node& document, const char* name);

public:
    // Document helpers of the save-game upgrades.

    // None for an empty text or bytes that do not decode to XML; throws when the text is not Base64.
    static std::unique_ptr<pugi::xml_document> XMLFromBase64(const std::string& dataB64String,
                                                             bool compressed, const AESKey* encryption);
    // Empty (logged) when the document cannot be written.
    static std::string XMLToBase64Array(const pugi::xml_document& document, bool compress,
                                        const AESKey* encrypt);
    // Nothing for an invalid expression.
    static pugi::xpath_node_set FindNodes(const pugi::xml_node& document, const std::string& pathList);
    static pugi::xml_node FindNode(const pugi::xml_node& document, const std::string& pathNode);
    static std::optional<std::string> ReadValueInAttribute(const pugi::xml_node& node,
                                                           const std::string& attributeName,
                                                           const std::string& findSignature);
    static std::optional<std::string> ReadAttributeValue(const pugi::xml_node& document,
                                                         const std::string& xPath, const std::string& xNode,
                                                         const std::string& attribute,
                                                         const std::string& find);
    static bool ReplaceValueInAttribute(pugi::xml_node node, const std::string& attributeName,
                                        const std::string& replaceSignature, const std::string& newValue);
    static bool ReplaceAttributeValue(const pugi::xml_node& document, const std::string& xPath,
                                      const std::string& xNode, const std::string& attribute,
                                      const std::string& findReplace, const std::string& newValue);
    static bool ChangeNode(const pugi::xml_node& document, const std::string& pathNode,
                           const std::string& innerText);
    static std::optional<DateTime> GetDateTime(const pugi::xml_node& element);
};

} // namespace vyr
