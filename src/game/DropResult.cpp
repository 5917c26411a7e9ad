/*
 * Stores a drop as XML child elements and reads it back. The mantissa and exponent travel as
 * separate elements, and an amount of 0 is left out altogether.
 */
#include "game/DropResult.h"

#include "lib/RecordText.h"

namespace vyr {

void DropResult::WriteXml(pugi::xml_node element) const {
    element.append_child("id").text().set(RecordText::ToText(id).c_str());
    if (value > BigValue(0.0)) {
        pugi::xml_node stored = element.append_child("value");
        stored.append_child("coreValue").text().set(RecordText::ToText(value.CoreValue()).c_str());
        stored.append_child("coreExponent").text().set(RecordText::ToText(value.CoreExponent()).c_str());
    }
}

void DropResult::ReadXml(pugi::xml_node element) {
    // Reset first, so an object that is reused does not keep its old amount when the element has
    // none.
    value = BigValue();
    if (!RecordText::FromText(element.child_value("id"), id)) {
        id = CardID::INVALID;
    }
    const pugi::xml_node stored = element.child("value");
    double mantissa = 0.0;
    std::int64_t exponent = 0;
    // Both numbers must parse before either is stored, so a mantissa is never paired with a
    // missing exponent.
    if (stored && RecordText::FromText(stored.child_value("coreValue"), mantissa) &&
        RecordText::FromText(stored.child_value("coreExponent"), exponent)) {
        // Kept as written: the writer only writes normalised values.
        value.SetCoreValue(mantissa);
        value.SetCoreExponent(exponent);
    }
}

} // namespace vyr
