#pragma once

#include "lib/DevLog.h"
#include "lib/RecordText.h"
#include "lib/XmlRecordWriter.h"

#include <string_view>
#include <typeinfo>

namespace vyr {

template <class TKey, class TValue>
class SerializableDictionary;

// Writes a value's XML text straight into bytes, in the form the document writer gives the document
// XmlRecordWriter builds (XmlUtility's settings), without building the document. A type that writes its
// own XML (other than a plain SerializableDictionary) is still written through a small document of its
// own element.
class XmlTextWriter {
public:
    // Appends the byte-order mark and the value's element (nothing for an empty nullable), without a
    // final line break. Throws as XmlRecordWriter does; what it appended is then unfinished.
    template <class T>
    static void WriteDocument(const T& value, const char* name, Bytes& out) {
        AppendBom(out);
        XmlTextWriter writer(out);
        writer.Element(0, name, value, {});
    }

private:
    template <class T>
    struct IsTextDictionary : std::false_type {};
    template <class K, class V>
    struct IsTextDictionary<SerializableDictionary<K, V>> : std::true_type {};

    // A record's members in the order it names them: elements one level deeper, attributes into its start
    // tag (which ends at `tagEnd`, the place of its ">").
    struct RecordPass {
        XmlTextWriter& writer;
        unsigned int depth;
        std::size_t tagEnd;
        template <class T>
        void operator()(const char* name, const T& value) {
            writer.Element(depth + 1, name, value, {});
        }
        template <class T>
        void Attribute(const char* name, const T& value) {
            writer.RecordAttribute(depth, name, value, tagEnd);
        }
    };

    explicit XmlTextWriter(Bytes& out) : out_(out) {}

    template <class T>
    void Element(unsigned int depth, const char* name, const T& value, std::string_view where) {
        if constexpr (IsNullable<T>::value) {
            if (value) {
                Element(depth, name, *value, where);
            }
        } else if constexpr (std::same_as<T, std::string>) {
            TextElement(depth, name, value, where.empty() ? std::string_view(name) : where);
        } else if constexpr (Scalar<T>) {
            TextElement(depth, name, RecordText::ToText(value), name);
        } else if constexpr (IsTextDictionary<T>::value) {
            if (typeid(value) == typeid(T)) {
                Dictionary(depth, name, value);
            } else {
                Subtree(depth, name, value, where); // a derived one may write more
            }
        } else if constexpr (XmlSelfSerializing<T>) {
            Subtree(depth, name, value, where);
        } else if constexpr (IsVector<T>::value) {
            const std::size_t content = StartTagEnd(depth, name);
            for (const typename T::value_type& item : value) {
                Element(depth + 1, XmlTypeName<typename T::value_type>(), item, {});
            }
            EndTag(depth, name, content);
        } else {
            static_assert(Record<T>, "not a storable type");
            StartTag(depth, name);
            RecordPass pass{*this, depth, out_.size()};
            EndOfStartTag();
            const_cast<T&>(value).Visit(pass); // the visitor only reads what it is given
            EndTag(depth, name, pass.tagEnd + 1);
        }
    }

    template <class T>
    void RecordAttribute(unsigned int depth, const char* name, const T& value, std::size_t& tagEnd) {
        if constexpr (IsNullable<T>::value) {
            if (value) {
                RecordAttribute(depth, name, *value, tagEnd);
            }
        } else {
            static_assert(Scalar<T>, "only scalars can be attributes");
            if constexpr (std::same_as<T, std::string>) {
                std::string replaced;
                AttributeText(depth, name, RecordText::ForXml(value, replaced, name), tagEnd);
            } else {
                AttributeText(depth, name, RecordText::ToText(value), tagEnd);
            }
        }
    }

    // The items as SerializableDictionary::WriteXml writes them; a failure is logged as it logs it.
    template <class K, class V>
    void Dictionary(unsigned int depth, const char* name, const SerializableDictionary<K, V>& dictionary) {
        if constexpr (std::same_as<K, std::string> && std::same_as<V, std::string>) {
            // The save game: one growth for its whole text.
            std::size_t size = 0;
            for (const auto& [key, value] : dictionary) {
                size += key.size() + value.size() + 120;
            }
            out_.reserve(out_.size() + size);
        }
        const std::size_t content = StartTagEnd(depth, name);
        try {
            for (const auto& [key, value] : dictionary) {
                std::string_view where;
                if constexpr (std::same_as<K, std::string>) {
                    where = key;
                }
                const std::size_t item = StartTagEnd(depth + 1, "item");
                const std::size_t keyContent = StartTagEnd(depth + 2, "key");
                Element(depth + 3, XmlTypeName<K>(), key, where);
                EndTag(depth + 2, "key", keyContent);
                const std::size_t valueContent = StartTagEnd(depth + 2, "value");
                Element(depth + 3, XmlTypeName<V>(), value, where);
                EndTag(depth + 2, "value", valueContent);
                EndTag(depth + 1, "item", item);
            }
            EndTag(depth, name, content);
        } catch (const std::exception& e) {
            DevLog::LogError(nullptr, std::string("[SDIC] Write Exception ") + e.what());
            throw;
        }
    }

    template <class T>
    void Subtree(unsigned int depth, const char* name, const T& value, std::string_view where) {
        pugi::xml_document document;
        XmlRecordWriter::WriteElement(document, name, value, where);
        AppendSubtree(depth, document);
    }

    static void AppendBom(Bytes& out);
    // A line break and the indentation before every element but the top one, then "<name".
    void StartTag(unsigned int depth, const char* name);
    // ">"; where the element's content starts.
    std::size_t EndOfStartTag();
    std::size_t StartTagEnd(unsigned int depth, const char* name) {
        StartTag(depth, name);
        return EndOfStartTag();
    }
    // " />" when nothing was written since `content`, else the closing tag on its own line.
    void EndTag(unsigned int depth, const char* name, std::size_t content);
    // <name>text</name>, or <name /> for an empty text; `where` names the text in a warning.
    void TextElement(unsigned int depth, const char* name, const std::string& text, std::string_view where);
    // The attribute on its own line at the end of the start tag, before its ">" at `tagEnd` (moved on).
    void AttributeText(unsigned int depth, const char* name, const std::string& text, std::size_t& tagEnd);
    // The document's one element at `depth`, as the document writer writes it.
    void AppendSubtree(unsigned int depth, const pugi::xml_document& document);

    Bytes& out_;
};

} // namespace vyr
