#pragma once

#include "lib/RecordText.h"

#include <cstring>

namespace vyr {

// Reads a record's members from its element by the same field-visitor as the writer. Unknown elements
// are skipped; a member without its element keeps the value it had (the constructor's). A text that
// does not fit its member throws RecordReadError.
class XmlRecordReader {
public:
    explicit XmlRecordReader(pugi::xml_node element) : element_(element), cursor_(element.first_child()) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (const pugi::xml_node child = FindChild(name)) {
            ReadElement(child, value);
        }
    }

    template <class T>
    void Attribute(const char* name, T& value) {
        const pugi::xml_attribute attribute = element_.attribute(name);
        if (!attribute) {
            return;
        }
        if constexpr (IsNullable<T>::value) {
            Emplace(value);
            Attribute(name, *value);
        } else {
            static_assert(Scalar<T>, "only scalars can be attributes");
            RecordText::Read(attribute.value(), value, name);
        }
    }

    // Reads the element that holds a value (a member's element, a list item).
    template <class T>
    static void ReadElement(pugi::xml_node element, T& value) {
        if constexpr (IsNullable<T>::value) {
            Emplace(value);
            ReadElement(element, *value);
        } else if constexpr (Scalar<T>) {
            RecordText::Read(element.child_value(), value, element.name());
        } else if constexpr (XmlSelfSerializing<T>) {
            value.ReadXml(element);
        } else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            T items;
            const char* itemName = XmlTypeName<Item>();
            for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
                if (child.type() == pugi::node_element && std::strcmp(child.name(), itemName) == 0) {
                    ReadElement(child, items.emplace_back());
                }
            }
            value = std::move(items);
        } else {
            static_assert(Record<T>, "not a storable type");
            XmlRecordReader reader(element);
            value.Visit(reader);
        }
    }

    // The first element child of `holder`, which must be named after T, read into value (the form of
    // a dictionary's key and value).
    template <class T>
    static void ReadTyped(pugi::xml_node holder, T& value) {
        const pugi::xml_node element =
            holder.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        const char* expected = XmlTypeName<T>();
        if (!element || std::strcmp(element.name(), expected) != 0) {
            throw RecordReadError(std::string("<") + expected + "> expected in <" + holder.name() + ">");
        }
        ReadElement(element, value);
    }

private:
    template <class T>
    static void Emplace(std::optional<T>& value) {
        if (!value) {
            value.emplace();
        }
    }
    template <class T>
    static void Emplace(std::unique_ptr<T>& value) {
        if (!value) {
            value = std::make_unique<T>();
        }
    }
    template <class T>
    static void Emplace(std::shared_ptr<T>& value) {
        if (!value) {
            value = std::make_shared<T>();
        }
    }

    // Members are usually in order, so the search starts after the last one found.
    pugi::xml_node FindChild(const char* name) {
        for (int pass = 0; pass < 2; ++pass) {
            pugi::xml_node start = pass == 0 ? cursor_ : element_.first_child();
            pugi::xml_node stop = pass == 0 ? pugi::xml_node() : cursor_;
            for (pugi::xml_node child = start; child && child != stop; child = child.next_sibling()) {
                if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0) {
                    cursor_ = child.next_sibling();
                    return child;
                }
            }
        }
        return {};
    }

    pugi::xml_node element_;
    pugi::xml_node cursor_;
};

} // namespace vyr
