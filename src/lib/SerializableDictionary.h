#pragma once

#include "lib/DevLog.h"
#include "lib/XmlRecordReader.h"
#include "lib/XmlRecordWriter.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace vyr {

// A hash dictionary that writes itself as XML: one "item" per entry holding a "key" and a "value"
// element, each holding its value in the form of its type; "dictionary" at top level.
template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    static constexpr const char* RecordName = "dictionary";

    using std::unordered_map<TKey, TValue>::unordered_map;
    SerializableDictionary() = default;
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary(SerializableDictionary&&) noexcept = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(SerializableDictionary&&) noexcept = default;
    virtual ~SerializableDictionary() = default;

    // Reads the items inside `element`. An error (a key present twice, an item out of form, a value
    // that does not fit its type, an element that is not an item or text among the items) is logged
    // and flagged; the entries read before it stay.
    virtual void ReadXml(pugi::xml_node element) {
        hadReadError_ = false;
        try {
            pugi::xml_node child = NextContent(element.first_child());
            for (; IsItem(child); child = NextContent(child.next_sibling())) {
                ReadItem(child);
            }
            child = NextContent(ReadMoreXML(child));
            if (child) {
                throw RecordReadError(child.type() == pugi::node_element
                                          ? std::string("<") + child.name() + "> is not an item"
                                          : std::string("text among the items"));
            }
        } catch (const std::exception& e) {
            FailRead(e.what());
        }
    }

    // Reads what a document holds of this element when its text broke off inside it (at `reason`):
    // the read ends with that error after the items that were whole.
    void ReadCutShortXml(pugi::xml_node element, const std::string& reason) {
        ReadXml(element);
        if (!hadReadError_) {
            FailRead(reason);
        }
    }

    // Whether the last ReadXml stopped at an error (and so holds only the entries before it).
    bool HadReadError() const { return hadReadError_; }

    // Writes the items inside `element`. An error is logged and then passed on, so that a value cut
    // short never replaces a stored one.
    virtual void WriteXml(pugi::xml_node element) const {
        try {
            for (const auto& [key, value] : *this) {
                pugi::xml_node item = element.append_child("item");
                const std::string_view where = KeyName(key);
                XmlRecordWriter::WriteElement(item.append_child("key"), XmlTypeName<TKey>(), key, where);
                XmlRecordWriter::WriteElement(item.append_child("value"), XmlTypeName<TValue>(), value,
                                              where);
            }
            WriteMoreXML(element);
        } catch (const std::exception& e) {
            DevLog::LogError(nullptr, std::string("[SDIC] Write Exception ") + e.what());
            throw;
        }
    }

protected:
    // Hooks for derived dictionaries that store more beside the items: `next` is the first node after
    // the items (none at the end); the reader returns the first node it did not take.
    virtual pugi::xml_node ReadMoreXML(pugi::xml_node next) { return next; }
    virtual void WriteMoreXML(pugi::xml_node element) const { static_cast<void>(element); }

    static pugi::xml_node FirstElement(pugi::xml_node node) {
        while (node && node.type() != pugi::node_element) {
            node = node.next_sibling();
        }
        return node;
    }

    // The next element or text from `node` on, past blanks.
    static pugi::xml_node NextContent(pugi::xml_node node) {
        for (; node; node = node.next_sibling()) {
            const pugi::xml_node_type type = node.type();
            if (type == pugi::node_element || type == pugi::node_cdata) {
                return node;
            }
            if (type == pugi::node_pcdata && !IsBlank(node.value())) {
                return node;
            }
        }
        return node;
    }

private:
    static bool IsBlank(const char* text) { return text[std::strspn(text, " \t\r\n")] == '\0'; }

    static bool IsItem(pugi::xml_node node) {
        return node.type() == pugi::node_element && std::strcmp(node.name(), "item") == 0;
    }

    static std::string_view KeyName(const TKey& key) {
        if constexpr (std::same_as<TKey, std::string>) {
            return key;
        } else {
            return {};
        }
    }

    void FailRead(const std::string& reason) {
        hadReadError_ = true;
        DevLog::LogError(nullptr, "[SDIC] Read Exception " + reason);
    }

    void ReadItem(pugi::xml_node item) {
        const pugi::xml_node keyElement = FirstElement(item.first_child());
        if (!keyElement || std::strcmp(keyElement.name(), "key") != 0) {
            throw RecordReadError("<key> expected in <item>");
        }
        const pugi::xml_node valueElement = FirstElement(keyElement.next_sibling());
        if (!valueElement || std::strcmp(valueElement.name(), "value") != 0) {
            throw RecordReadError("<value> expected after <key>");
        }
        TKey key{};
        XmlRecordReader::ReadTyped(keyElement, key);
        TValue value{};
        XmlRecordReader::ReadTyped(valueElement, value);
        if (!this->emplace(std::move(key), std::move(value)).second) {
            throw RecordReadError("An item with the same key has already been added.");
        }
    }

    bool hadReadError_ = false;
};

} // namespace vyr
