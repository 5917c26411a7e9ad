/*
 * Stores a timeline offer's identity as two XML attributes and reads it back.
 */
#include "economy/TimelineIAPState.h"

#include "lib/ParseInt.h"
#include "lib/RecordText.h"

namespace vyr {

void TimelineOfferID::WriteXml(pugi::xml_node element) const {
    std::string replaced;
    element.append_attribute("name").set_value(RecordText::ForXml(name, replaced, "name").c_str());
    element.append_attribute("id").set_value(std::to_string(id).c_str());
}

void TimelineOfferID::ReadXml(pugi::xml_node element) {
    // Returning early leaves a fresh object's id at -1, so IsValid stays false for it.
    if (!element.first_attribute()) {
        return;
    }
    name = element.attribute("name").value();
    id = ParseInt(element.attribute("id").value()).value_or(0);
}

} // namespace vyr
