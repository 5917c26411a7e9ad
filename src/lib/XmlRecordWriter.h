#pragma once

#include "lib/RecordText.h"

namespace vyr {

// Writes a record's members into its element, as the field-visitor names them: v(name, field) as a
// child element, v.Attribute(name, field) as an attribute. Members that hold no object are left out.
class XmlRecordWriter {
public:
    explicit XmlRecordWriter(pugi::xml_node element) : element_(element) {}

    template <class T>
    void operator()(const char* name, const T& value) {
        WriteElement(element_, name, value);
    }

    template <class T>
    void Attribute(const char* name, const T& value) {
        if constexpr (IsNullable<T>::value) {
            if (value) {
                Attribute(name, *value);
            }
        } else {
            static_assert(Scalar<T>, "only scalars can be attributes");
            if constexpr (std::same_as<T, std::string>) {
                std::string replaced;
                element_.append_attribute(name).set_value(RecordText::ForXml(value, replaced, name).c_str());
            } else {
                element_.append_attribute(name).set_value(TextOf(value).c_str());
            }
        }
    }

    // Appends <name> holding the value (nothing for an empty nullable member). `where` names the value
    // in a warning about a text XML cannot hold (the element's name when none is given).
    template <class T>
    static void WriteElement(pugi::xml_node parent, const char* name, const T& value,
                             std::string_view where = {}) {
        if constexpr (IsNullable<T>::value) {
            if (value) {
                WriteElement(parent, name, *value, where);
            }
        } else {
            WriteContent(parent.append_child(name), value, where);
        }
    }

    // Writes the value inside the element that holds it.
    template <class T>
    static void WriteContent(pugi::xml_node element, const T& value, std::string_view where = {}) {
        if constexpr (std::same_as<T, std::string>) {
            if (!value.empty()) {
                std::string replaced;
                const std::string& text =
                    RecordText::ForXml(value, replaced, where.empty() ? element.name() : where);
                element.append_child(pugi::node_pcdata).set_value(text.c_str());
            }
        } else if constexpr (Scalar<T>) {
            const std::string& text = TextOf(value);
            if (!text.empty()) {
                element.append_child(pugi::node_pcdata).set_value(text.c_str());
            }
        } else if constexpr (XmlSelfSerializing<T>) {
            value.WriteXml(element);
        } else if constexpr (IsVector<T>::value) {
            using Item = typename T::value_type;
            for (const Item& item : value) {
                WriteElement(element, XmlTypeName<Item>(), item);
            }
        } else {
            static_assert(Record<T>, "not a storable type");
            XmlRecordWriter writer(element);
            const_cast<T&>(value).Visit(writer); // the visitor only reads what it is given
        }
    }

    // Straight text in the document writer's form, for XmlTextWriter, which skips the document: the text
    // escaped as the writer escapes it (a carriage return as a reference; characters XML cannot hold as
    // U+FFFD, with a warning naming `where`).
    static void AppendText(Bytes& out, const std::string& text, std::string_view where);

private:
    template <class T>
    static decltype(auto) TextOf(const T& value) {
        return RecordText::ToText(value);
    }

    pugi::xml_node element_;
};

} // namespace vyr
