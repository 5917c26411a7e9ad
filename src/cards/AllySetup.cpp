/*
 * Looks up the translation under the family's enum name, or its number.
 */
#include "cards/AllySetup.h"

#include "services/LocalizationChange.h"

namespace vyr {

std::string AllySetup::Type() const {
    return LocalizationChange::Translate(EnumNameOrNumber(type));
}

} // namespace vyr
