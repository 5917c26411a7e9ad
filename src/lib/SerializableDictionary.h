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
    // that does not fit its type) is logged; the entries read before it stay.
    virtual void ReadXml(pugi::xml_node element) {
        hadReadError_ = false;
        try {
            pugi::xml_node child = FirstElement(element.first_child());
            for (; child && std::strcmp(child.name(), "item") == 0;
                 child = FirstElement(child.next_sibling())) {
                ReadItem(child);
            }
            ReadMoreXML(child);
        } catch (const std::exception& e) {
            hadReadError_ = true;
            DevLog::LogError(nullptr, std::string("[SDIC] Read Exception ") + e.what());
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
                XmlRecordWriter::WriteElement(item.append_child("key"), XmlTypeName<TKey>(), key);
                XmlRecordWriter::WriteElement(item.append_child("value"), XmlTypeName<TValue>(), value);
            }
            WriteMoreXML(element);
        } catch (const std::exception& e) {
            DevLog::LogError(nullptr, std::string("[SDIC] Write Exception ") + e.what());
            throw;
        }
    }

protected:
    // Hooks for derived dictionaries that store more beside the items: `next` is the first element
    // after the items (none at the end).
    virtual void ReadMoreXML(pugi::xml_node next) { static_cast<void>(next); }
    virtual void WriteMoreXML(pugi::xml_node element) const { static_cast<void>(element); }

    static pugi::xml_node FirstElement(pugi::xml_node node) {
        while (node && node.type() != pugi::node_element) {
            node = node.next_sibling();
        }
        return node;
    }

private:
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
