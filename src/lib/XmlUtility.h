#pragma once

#include "lib/AESEncryptor.h"
#include "lib/XmlRecordReader.h"
#include "lib/XmlRecordWriter.h"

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

    template <class T>
    static void ObjectToXMLStream(const T& obj, Bytes& file) {
        pugi::xml_document document;
        SerializeToXML(obj, document);
        Write(document, file);
    }

    // Appends the object's element under `writer`: named after its type, or `root` when given.
    template <class T>
    static void SerializeToXML(const T& obj, pugi::xml_node writer, const char* root = nullptr) {
        XmlRecordWriter::WriteElement(writer, root ? root : XmlTypeName<T>(), obj);
    }

    // Reads the first element named after T, in document order, into ret (a fresh T); none leaves
    // ret as it was. Throws RecordReadError for text that does not fit.
    template <class T>
    static void DeserializeXML(T& ret, const Bytes& stream) {
        DeserializeXML(ret, CreateXmlReader(stream));
    }

    template <class T>
    static void DeserializeXML(T& ret, const pugi::xml_document& reader) {
        const char* name = XmlTypeName<T>();
        const pugi::xml_node element = reader.find_node([name](pugi::xml_node node) {
            return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
        });
        if (element) {
            T read{};
            XmlRecordReader::ReadElement(element, read);
            ret = std::move(read);
        }
    }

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
